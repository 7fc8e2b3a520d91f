#pragma once
// The drawing layers of the frame (ShellState::layers) that the code names.

namespace vq {

constexpr int kLayerCount = 50;

constexpr int kLayerBackground = 0;    // the screen's background picture as loaded
constexpr int kLayerEventPicture = 2;  // the event picture over the walk (chests, springs …)
constexpr int kLayerComposed = 6;      // the background with its static overlays, copied every frame

}  // namespace vq
