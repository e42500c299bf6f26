#pragma once
// One board piece or cell overlay: a sprite that builds its whole visual from its kind and status
// (the table in ElementVisuals) and plays its idle replay or triggered animation when the scene
// asks. The rules live in the level scene; this node only shows what a status means.
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/CSLoader.h"
#include "level/rules/ElementType.h"
#include "level/rules/PieceRecord.h"
#include "level/rules/TrainingElementExtra.h"

struct ElementVisual;

class GameElement : public engine::Sprite {
public:
    static constexpr const char* kMultipleMark = "MultipleMark";
    static constexpr const char* kExtraMark = "ExtraMark";
    static constexpr const char* kTransition = "Transition";   // the transition node while it plays
    // The tag of the timeline that plays `timelineNode` (kept in `timeline` only for replays).
    static constexpr int kVisualTimelineTag = 7101;

    // An empty piece (kind Random, no visual, size 0 × 0, tag 0).
    static GameElement* create();
    // create() then setElement(type, status).
    static GameElement* create(ElementType type, int status);
    ~GameElement() override;
    bool init() override;

    void setElement(ElementType type, int status);
    void setElementWithAnimation(ElementType type, int status);
    // Stores the status, drops the multiple and the training mark, and rebuilds the whole visual;
    // `animated` plays the kind's transition where it has one.
    void setElementStatus(int status, bool animated);
    // Marks of plain colour fish (kinds 1-6, status 0); ignored for other kinds.
    void setMultiple(int multiple);
    void setTrainingExtra(TrainingElementExtra extra);
    // Shows or hides every child (visual and marks); the piece's own visibility is left alone.
    void setElementVisible(bool visible);
    // false: idle replay (selection, hints, wiggles); true: the triggered animation of doors,
    // conveyors and seagrass growers. A door's toggle changes its status in this call.
    void startAnimation(bool triggered);

    ElementType getElementType() const { return elementType; }
    int getElementStatus() const { return elementStatus; }
    int getMultiple() const { return multiple; }
    TrainingElementExtra getTrainingExtra() const { return trainingExtra; }

    engine::Sprite* getPicture() const { return picture.get(); }
    engine::FiniteTimeAction* getPieceAction() const { return pieceAction.get(); }
    engine::TimelineNode* getTimelineNode() const { return timelineNode.get(); }
    engine::ActionTimeline* getTimeline() const { return timeline.get(); }
    bool hasTriggeredAnimation() const { return triggeredAnimation; }

    // A 2 × 2 quarter that has lost its cover: the node hides and the rules read it as hidden.
    void setQuarterHidden(bool hidden);
    bool isQuarterHidden() const { return quarterHidden; }

    // The rule record; `tag` is the node's tag (the channel group), `id` is `pieceId`.
    PieceRecord record() const;

    // Set by the scene: an id never reused within a play.
    int32_t pieceId = 0;

private:
    void clearVisual();
    void buildVisual(const ElementVisual& visual);
    void attachVisual(const ElementVisual& visual);
    void playTransition(const ElementVisual& visual);
    void buildFrozenShine(const ElementVisual& visual);
    void buildConveyorToggle();
    void buildConveyorBelt(const ElementVisual& visual);
    void buildDoor();
    void slideDoor();
    void buildRope(const ElementVisual& visual);
    engine::Node* visualNode() const;

    ElementType elementType = Random;
    int32_t elementStatus = 0;
    int32_t multiple = 0;
    TrainingElementExtra trainingExtra = ExtraNone;
    engine::RefPtr<engine::Sprite> picture;
    engine::RefPtr<engine::FiniteTimeAction> pieceAction;
    engine::RefPtr<engine::TimelineNode> timelineNode;
    engine::RefPtr<engine::ActionTimeline> timeline;
    bool triggeredAnimation = false;
    bool quarterHidden = false;
};
