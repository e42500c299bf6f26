#pragma once
// The sea backdrop of the full-screen pages that stand on the sea floor (the training page, the
// lottery wheel): a blue gradient under the title bar, the sea-floor picture on the bottom edge,
// and the light frame over the whole area below the title bar.
namespace engine {
class Node;
class Scale9Sprite;
}

// Adds the backdrop to `page` (a full-screen page) and returns its frame (child "Bar").
engine::Scale9Sprite* addFisheryBackdrop(engine::Node* page);
