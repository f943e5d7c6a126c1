#pragma once

namespace stage {
class Node;
}

namespace morvantelisk {

// Between the game's points, the window's pixels and the device-independent units of ads.
float getPixelsPerPoint();
float convertDpToPixel(float dp);
float convertPixelToDp(float pixels);
float convertDpToPoint(float dp);
float convertPointToDp(float points);
float convertPixelToPoint(float pixels);
float convertPointToPixel(float points);

// Between a node's own space and that of an ancestor, or of the world. A null node changes nothing.
float convertToAncestorRotation(const stage::Node* node, const stage::Node* ancestor,
                                float degrees);
float convertToWorldRotation(const stage::Node* node, float degrees);
float convertToNodeRotation(const stage::Node* node, float degrees);
float convertToAncestorScale(const stage::Node* node, const stage::Node* ancestor, float scale);
float convertToWorldScale(const stage::Node* node, float scale);
float convertToNodeScale(const stage::Node* node, float scale);

}  // namespace morvantelisk
