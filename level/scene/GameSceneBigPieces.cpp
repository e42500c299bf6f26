// The 2 × 2 dolphins and fire stacks: a hit quarter loses its cover, the piece breaks once no
// cell shows its own quarter, and its release frees the paralysed fish or strikes every ice.
// The effects lie on `overLayer`, but their sequences run on `pieceLayer`: the fall waits for the
// completion check and the releases, while the clear pass does not.
#include <algorithm>

#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "level/rules/BigPieceRules.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "level/scene/OneShotEffect.h"

using namespace engine;

namespace {

constexpr float kFireballSeconds = 0.375f;
constexpr const char* kFireballFrame = "game-fire-bomb.png";

ActionTimeline* pausedEffect(Node* parent, const std::string& file, Vec2 position, TimelineNode** made = nullptr) {
    ActionTimeline* timeline = nullptr;
    TimelineNode* node = OneShotEffect::create(file, &timeline);
    node->setPosition(position);
    parent->addChild(node);
    if (made) *made = node;
    return timeline;
}

CallFunc* startTimeline(RefPtr<ActionTimeline> timeline) {
    return CallFunc::create([timeline] { timeline->gotoFrameAndPlay(0, false); });
}

}  // namespace

void GameScene::playQuarterCover(Vec2 position, ElementType kind, int corner) {
    RefPtr<Sprite> holder(Sprite::create());
    holder->setPosition(position);
    // Mirrored like the quarter: the top-left one as drawn, the others flipped towards their corner.
    holder->setScale(corner == 2 || corner == 4 ? -1.0f : 1.0f, corner == 3 || corner == 4 ? -1.0f : 1.0f);
    overLayer->addChild(holder);
    RefPtr<ActionTimeline> cover(
        pausedEffect(holder, kind == Dolphin ? "fish-dolphin-eel-remove.csb" : "fish-fire-ice.csb", Vec2::ZERO));
    pieceLayer->runAction(Sequence::create(startTimeline(cover), DelayTime::create(cover->getDurationSeconds()),
                                           CallFunc::create([this, holder] {
                                               bigPieceCheck();
                                               holder->removeFromParent();
                                           })));
}

void GameScene::bigPieceCheck() {
    const BoardState board = boardState();
    // In board order, so that two pieces broken together release the same way in every run.
    std::vector<std::pair<GameElement*, BigPieceCells>> pieces;
    for (const auto& [piece, cells] : bigPieces) {
        if (cells.size() != 4) continue;
        BigPieceCells entry{piece->getElementType(), {cells[0], cells[1], cells[2], cells[3]}};
        pieces.emplace_back(piece, entry);
    }
    std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.second.cells < b.second.cells; });
    for (const auto& [piece, cells] : pieces) {
        if (!BigPieceRules::isComplete(board, cells)) continue;
        for (int corner = 0; corner < 4; ++corner) {
            // Only its own quarters leave: an eel that swam into a corner stays.
            if (!BigPieceRules::holdsOwnQuarter(board, cells, corner)) continue;
            Block& block = blocks[cells.cells[corner]];
            block.mainElement->removeFromParent();
            block.mainElement = nullptr;
        }
        RefPtr<GameElement> keep(piece);
        bigPieces.erase(piece);
        releaseBigPiece(piece);
    }
}

// Each piece plays the release of its own kind, whichever quarter's check broke it.
void GameScene::releaseBigPiece(GameElement* piece) {
    const Vec2 position = piece->getPosition();
    const bool dolphin = piece->getElementType() == Dolphin;
    piece->removeFromParent();
    TimelineNode* node = nullptr;
    RefPtr<ActionTimeline> release(
        pausedEffect(overLayer, dolphin ? "fish-dolphin-call.csb" : "fish-fire-spin.csb", position, &node));
    AudioEngine::playEffectOneByOne(dolphin ? "dolphin" : "fire", 1.0f);
    RefPtr<Node> shown(node);
    CallFunc* after = dolphin ? CallFunc::create([this, shown] {
        for (int cell : BigPieceRules::paralysedFish(boardState())) paralysisFishToNormal(blocks[cell]);
        shown->removeFromParent();
    })
                              : CallFunc::create([this, shown, position] {
                                    shown->removeFromParent();
                                    fireStrike(position);
                                });
    pieceLayer->runAction(
        Sequence::create(startTimeline(release), DelayTime::create(release->getDurationSeconds()), after));
}

void GameScene::fireStrike(Vec2 from) {
    std::vector<FiniteTimeAction*> strikes;
    for (int cell : BigPieceRules::fireStrikeCells(boardState())) {
        const Vec2 to = blocks[cell].position;
        Sprite* fireball = Sprite::createWithSpriteFrameName(kFireballFrame);
        fireball->setPosition(from);
        fireball->setRotation(BigPieceRules::fireballRotation(from, to));
        overLayer->addChild(fireball);
        TimelineNode* bomb = nullptr;
        RefPtr<ActionTimeline> blast(pausedEffect(overLayer, "fish-fire-bomb.csb", to, &bomb));
        bomb->setVisible(false);
        strikes.push_back(Sequence::create(
            TargetedAction::create(fireball, Sequence::create(MoveTo::create(kFireballSeconds, to), RemoveSelf::create())),
            TargetedAction::create(bomb, Show::create()), startTimeline(blast),
            DelayTime::create(blast->getDurationSeconds()), CallFunc::create([this, cell] {
                Block& block = blocks[cell];
                const auto ice = std::find_if(block.subElements.begin(), block.subElements.end(),
                                              [](GameElement* overlay) { return overlay->getElementType() == IceBlock; });
                if (ice != block.subElements.end())
                    breakOverlayIce(block.subElements, static_cast<int>(ice - block.subElements.begin()));
                if (block.mainElement && block.mainElement->getElementType() == IceBlock) {
                    std::unordered_set<int> fresh;
                    clearingAffect(cell, fresh, true);
                }
            })));
    }
    if (!strikes.empty()) pieceLayer->runAction(Spawn::createWithVector(strikes));
}
