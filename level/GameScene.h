#pragma once
// One play of a level or of a training game: the level's data, the board of cells holding their
// pieces, the generator behind every random choice of the play, and the scene hooks. Built fresh
// for every play through the loading scene; a level that cannot be played is refused (create
// answers null and the log names the fault).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/TrainingType.h"
#include "common/VideoAdsDelegate.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "level/BoardState.h"
#include "level/BossInfo.h"
#include "level/ElementType.h"
#include "level/FigureStatus.h"
#include "level/GameElement.h"
#include "level/GameUtils.h"
#include "level/PlayEnd.h"
#include "level/RandomEngine.h"
#include "model/PropsType.h"

namespace engine {
class ActionTimeline;
class ControlButton;
class Event;
class FiniteTimeAction;
class Label;
class Layer;
class Node;
class ProgressTimer;
class Sprite;
class TMXTiledMap;
class Touch;
}  // namespace engine

class ClearMarking;
struct LessonStep;
struct BossShot;
struct BuiltBoard;
struct CreatureTurnPlan;
struct FallContext;
struct FallResult;
struct RefillState;
struct SnailPlan;
struct SwapPlan;
struct PieceSpec;
struct ScorePlay;
enum class BoardLayer;
enum class LimitPulse;

class GameScene : public engine::Scene, public VideoAdsDelegate {
public:
    // One board cell.
    struct Block {
        bool exists = false;   // the level file places at least one object in it
        int index = 0;         // row × columns + column
        int row = 0;           // 0 = bottom row
        int col = 0;           // 0 = left column
        engine::Vec2 position;   // the cell's centre in the board layers
        GameElement* mainElement = nullptr;      // the piece in the cell; null = empty
        std::vector<GameElement*> subElements;   // the cell's overlays, in level-file order
    };

    static constexpr float kCellSide = 84.0f;
    static constexpr int kBackgroundCount = 28;

    // A level by its 0-based index with the pre-level props chosen for it; null when the level
    // cannot be played.
    static GameScene* create(int levelIndex, bool extraProp, bool doubleProp, bool levelProp);
    // A training game of that mode on a background drawn at random.
    static GameScene* create(TrainingType mode);

    // Releases what a play loaded: sheets, background textures and effects. The map calls it.
    static void clearCache();
    static bool isFishElement(ElementType type);
    // A level object of this type fills its cell rather than decorating it (ice aside, which fills
    // a cell only from status 3).
    static bool isMainElement(ElementType type);
    // The background number of a level index, 1 … 28, and its picture.
    static int backgroundNumber(int levelIndex);
    std::string getTopBGSpriteFile() const;

    ~GameScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void update(float dt) override;
    void onCompleted(int result, int reason) override;
    void onReady() override;

    // The board as the rules read it, derived from the pieces in `blocks`.
    BoardState boardState() const;

    // --- role and boss figures ---
    using RoleStatus = ::RoleStatus;
    using BossStatus = ::BossStatus;
    using enum ::RoleStatus;
    using enum ::BossStatus;
    // Shows the role in that status; refused while the same status or the attack plays. Answers
    // the role's running timeline tagged with `status`, null when there is none.
    engine::ActionTimeline* roleStatusChange(RoleStatus status);
    // Shows the boss in that status unless the animation playing may not be interrupted by it.
    void bossStatusChange(BossStatus status);
    // The boss's idle loop on that timeline: "animation0", "animation0", "animation1", again.
    void bossNormalAnimation(engine::ActionTimeline* timeline);
    // The "x,y" offset a figure's timeline carries; (0, 0) without one.
    static engine::Vec2 csbPos(engine::Node* node);
    // The health bar and its label from the boss's hit points and the damage dealt.
    void refreshBossBloodInfo();

    // --- top bar and level start ---
    void pauseBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    // Runs when the target panel has finished: the start of play.
    void levelStartSequence();

    // --- boss turn, start of play and bonus time ---
    // The boss's answer at the end of a move's creature turn is bossTurn(); true when it used a
    // skill. The turtle's skill, 12 frames after it is asked for.
    void boss3Skill();
    void turtleForbid();
    // The projectiles of a shooting boss to the chosen cells, landing on the pieces there then.
    void bossShot(const BossShot& shot, const std::vector<int>& cells);
    // The last step of the start sequence: the box of new piece kinds, or straight the first settle.
    void newElementBox(std::vector<ElementSpec> records);
    // Bonus time's steps (bonusStep) fly these.
    void bonusFlight(int cell);
    void bonusExcessFlight(int surplus);

    // --- tutorial overlay ---
    int courseStep = 0;
    engine::Node* courseLayer = nullptr;
    engine::Rect courseTouchRect;
    // The lesson step the overlay shows, null without one: a player that follows the lessons (the
    // simulator) reads what to do from it. A new object for every step shown.
    std::shared_ptr<const LessonStep> shownLessonStep;
    // --- in-level lessons (the dispatch is the hints' hook, `lessonDispatch`) ---
    // The lesson of a won level before bonus time; true when one shows (its tap goes on).
    bool endOfLevelCourse();
    // Plays without any lesson (the simulator), so every settle offers its hints.
    bool lessonsOff = false;

    // --- play set-up ---
    int levelIndex = 0;
    bool extraProp = false;
    bool doubleProp = false;
    bool levelProp = false;
    std::vector<PropsType> preLevelProps;
    float doubleMultiple = 1.0f;
    float collectMultiple = 1.0f;
    float scoreMultiple = 1.0f;
    float damageMultiple = 1.0f;
    int bonusMoves = 0;
    int bonusSeconds = 0;
    float collectRemainder = 0;
    float scoreRemainder = 0;
    GameLimitType limitType = LimitMove;
    GameTargetType targetType = TargetCollect;
    BossInfo bossInfo;
    LevelTargets targets;
    std::vector<ElementType> bossForbidTargets;
    bool roleDizzy = false;
    int trainingExtrasGiven = 0;
    int trainingLights = 0;
    RandomEngine randomEngine;
    float cellSide = kCellSide;
    bool hasPearlTarget = false;
    int blackPearlsOnBoard = 0;
    std::vector<ElementType> refillTypes;
    std::vector<double> refillWeights;
    std::vector<ElementType> levelColours;
    int limitValue = 0;
    float elapsedTime = 0;
    int movesUsed = 0;
    int videoContinues = 0;
    std::vector<int> starScores;
    int currentScore = 0;

    // --- board ---
    engine::Size boardSize;
    std::vector<Block> blocks;
    std::map<GameElement*, std::vector<int>> bigPieces;
    std::vector<int> eelHouseCells;
    std::vector<std::vector<int>> snailWays;
    std::vector<std::vector<int>> conveyorLines;
    std::vector<int> pearlCreatorColumns;
    std::vector<int> pearlCollectorColumns;
    std::map<int, std::map<ChannelType, int>> channels;
    std::map<int, std::vector<int>> swapBarriers;
    int lastPearlColumn = -1;
    // Piece kinds met for the first time (kind, status, tag), shown when play begins.
    std::vector<ElementSpec> newElements;

    // --- display and input ---
    engine::Label* scoreTargetLabel = nullptr;
    engine::Label* limitLabel = nullptr;
    engine::ProgressTimer* starProgress = nullptr;
    std::array<engine::Sprite*, 3> starIcons{};
    engine::Label* scoreLabel = nullptr;
    engine::Layer* roleArea = nullptr;
    GameElement* piranha = nullptr;
    engine::Node* roleNode = nullptr;
    engine::Node* bossNode = nullptr;
    engine::ProgressTimer* bossHpBar = nullptr;
    engine::Label* bossHpLabel = nullptr;
    engine::Sprite* lightIcon = nullptr;
    engine::Label* lightLabel = nullptr;
    engine::Layer* boardArea = nullptr;
    engine::Layer* underLayer = nullptr;
    engine::Layer* pieceLayer = nullptr;
    engine::Layer* overLayer = nullptr;
    engine::Vec2 boardCentre;
    std::map<PropsType, engine::ControlButton*> propButtons;
    float boardMarginX = 0;
    float roleAreaBottom = 0;

    // --- play state ---
    std::array<bool, 4> armedProps{};   // Anchor, Net, Magic, Exchange
    int selectedCell = -1;
    bool busy = false;
    int comboCount = 0;
    int endState = 0;   // 0 playing, 1 limit spent, 2 won, 3 bonus time
    // The working sets of one clear pass.
    std::set<int> willClearCells;
    std::map<int, int> cellScores;
    std::map<int, bool> noTargetCells;
    std::map<int, GameElement*> pendingSpecials;   // hidden on pieceLayer until the pass places them
    std::set<ElementType> sweptColours;
    // The bookkeeping of one move, kept through its chains. Pieces are held so that one removed
    // during the move is never mistaken for a new one made at its address.
    std::vector<engine::RefPtr<GameElement>> raisedFish;
    std::vector<engine::RefPtr<GameElement>> skipTurnPieces;
    std::vector<int> chargedEelCells;
    bool venomHitThisMove = false;
    bool creatureTurnPending = false;
    bool conveyorTurnPending = false;
    // The rewarded-video prop offer.
    bool videoPropOffer = false;
    PropsType videoPropType = None;
    PropsType freePropType = None;

    // --- runs, special clears, score and targets ---
    // Looks for runs after a swap of cells a and b, or after a fall (−1, −1); marks them, makes or
    // fires their specials and starts the clear pass. False, with nothing changed, without a run.
    bool clearCheck(int a, int b);
    void clearingBlocks(std::vector<std::vector<int>>& runs, int kind, int a, int b);
    // Marks one cell for the clear pass, firing the special standing there.
    void checkWillClear(int cell);
    // Fires a special of that kind (1 row, 2 column, 3 colour sweep, 4 bomb) at a cell; `partner`
    // is the other piece of a swapped pair (sweeps only), else null.
    void specialWillClear(int kind, int cell, GameElement* partner);
    void superBombWillClear(int cell, int radius);
    // A cell reached by a special: its seagrass goes (and counts), a fish in a state turns plain.
    void readyForFishClear(Block& block);
    // Books one piece leaving the board: score, training extra, target or boss damage, and the
    // piece's way off the board. A null piece books nothing.
    void realizeTarget(GameElement* piece, int baseScore, bool noTarget);
    void addScore(float points);
    // A collected icon has reached its target in the top bar.
    void targetCountUpdate(ElementType type);
    static constexpr const char* kBossHitFly = "BossHitFly";
    static constexpr const char* kBossHit = "BossHit";

    // --- cells, the swap, limits, pass scheduling and board touches ---
    static constexpr const char* kSelectedMark = "SelectedMark";
    static constexpr const char* kAutoAnimation = "AutoAnimation";
    static constexpr const char* kWaitReadyForClear = "WaitReadyForClear";
    static constexpr const char* kWaitClearing = "WaitClearing";
    static bool isCanMoveByPlayer(ElementType type);
    static bool isCanForceMove(ElementType type);
    static bool isBlockClosedDoor(const Block& block);
    // The cell under a point of the board layers; −1 beyond the last cell.
    int getBlockIndex(const engine::Vec2& point) const;
    bool isBlockIndexEnable(int cell) const;
    // No wall between the two cells; whether they are neighbours is the caller's test.
    bool isCanSwap(int a, int b) const;
    bool exchangeArmed() const { return armedProps[3]; }
    // Starts a player's swap of two neighbouring cells, one of them `selectedCell`.
    void swapBlock(int first, int second);
    // Runs when the swap animation ends: origin is the selected cell, target the cell its piece
    // moved into.
    void afterSwap(int origin, int target);
    void resetForClear(bool keepMoveState);
    // Schedules the clear pass; a chain (or an Exchange swap) arms no creature turn at its end.
    void doClear(bool chain);
    void clearPassTick(bool chain);
    // Ends a clear pass and schedules the fall.
    void clearOver(bool chain);
    void fallAndRefill();
    // A positive amount spends moves or seconds; zero or less grants −amount.
    void countLimit(float amount);
    // Drops the selection and its mark.
    void clearSelection();
    // With Anchor, Net or Magic armed: spends it on the cell; false when it is not spent there.
    bool useArmedPropOn(int cell);
    bool boardTouchBegan(engine::Touch* touch, engine::Event* event);
    void boardTouchMoved(engine::Touch* touch, engine::Event* event);
    void boardTouchEnded(engine::Touch* touch, engine::Event* event);

    // --- clear effects on cells ---
    static constexpr const char* kEelLight = "elec";
    // A clear reaches the cell: directly (its own piece was marked) or from a removed neighbour.
    // A cell reacts once per affected set.
    void clearingAffect(int cell, std::unordered_set<int>& affected, bool direct);
    // A clear on a cell applied to its overlays: one ice layer breaks, else a dark snail way lights.
    void iceOrSnailWayClear(std::vector<GameElement*>& overlays);
    // Every ice and seagrass overlay of the cell at once, its eel house too with `withEelHouse`.
    void subElementsClearAll(Block& block, bool withEelHouse);
    void sadFishToNormal(Block& block);
    void paralysisFishToNormal(Block& block);
    // The cell's piece may be moved by the fall.
    bool isCanForFull(const Block& block) const;
    // The light of an eel that swam into a house.
    void eelLight(GameElement* eel);
    // Breaks up every 2 × 2 piece none of whose cells still shows its own quarter.
    void bigPieceCheck();

    // --- swap resolution, the clear pass, fall and refill ---
    static constexpr const char* kAutoTips = "AutoTips";
    // The end of the slide back of a swap without a run: the pieces return to their cells.
    void swapBack(int origin, int target);
    // Spends an armed prop; false when it was not spent.
    bool useProps(PropsType type);
    // Arms that prop; a type without a button disarms every prop.
    void propsSelect(PropsType type);
    bool isCanAutoMoveTo(int from, int to, bool throughChannel) const;
    bool isNearbyCanForFull(int cell) const;
    // Runs when the fall's animation has ended: the board's turn after the fall.
    void afterFall();
    // Set by the turn after a fall: the next fall darkens the lit snail-way tiles again.
    bool snailWayResetPending = false;

    // --- after-fall turn, end check, praise and hints ---
    static constexpr const char* kPraise = "Praise";
    static constexpr float kHintInterval = 5.0f;
    // What the lesson dispatch did: nothing shown (the hints follow), a step shown or the hints
    // suppressed (no hints), or it ran the whole check again itself.
    enum class LessonOutcome { NothingShown, Shown, ReRun };
    // The stages of other parts of the turn; each answers whether it changed the board.
    bool snailsAdvance();
    bool creatureTurn();
    bool bossTurn();
    bool pearlsLeave();
    // True when the conveyors have pieces to move and their wait tick took over.
    bool conveyorsMove();
    void eelArrivalsDischarge();
    // Win, spent limit or the next move.
    void endCheck();
    // Bonus time, one step per settle, ending in the win popup.
    void bonusStep();
    // The popups that end a play on the board.
    void showContinueOffer(bool isTime);
    void showTrainingResult();
    void showFailed();
    // Shuffles the board so that a move exists; with `showNotice` it says so.
    void blockRefresh(bool showNotice);
    // Hands the next move to the player: reshuffle, praise, lessons and hints.
    void autoTipsCheck();
    LessonOutcome lessonDispatch();
    void autoTipsTick(const std::set<int>& cells);
    // How the play ended on the board; None while it goes on.
    PlayEnd playEnd = PlayEnd::None;
    // Calls of autoTipsCheck now running: one made inside another (a lesson's re-run) gives no
    // second praise or chain task.
    int tipsCheckDepth = 0;
    // Reshuffles dealt since the move check last found a move; a board that starves again after
    // two of them is lost instead of dealt a third time.
    int reshufflesWithoutMove = 0;
    static constexpr int kReshufflesBeforeLoss = 2;

    // --- reshuffle and props in play ---
    static constexpr const char* kPropsUseMark = "PropsUseMark";
    static constexpr const char* kPropsNum = "PropsNum";
    static constexpr const char* kPropsFreeMark = "PropsFreeMark";
    bool enoughPropsNum(PropsType type) const;
    void propsBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    // The close of the purchase popup opened from the prop's button.
    void propsPurchaseClosed(PropsType type);
    void anchorHit(int cell);
    void netHit(int cell);
    void magicHit(GameElement* piece);

    // --- snails, pearls, conveyors, eel arrivals, the creature turn and the butterfly failure ---
    static constexpr const char* kWaitElementsAction = "WaitElementsAction";
    static constexpr const char* kProtectButterflyFailed = "ProtectButterflyFailed";
    // Plays the collected conveyor moves once no piece runs an action, then settles.
    void conveyorWaitTick();
    // Waits for the move to end, then the piranha bites the butterfly and the level is lost.
    void butterflyFailTick();
    // The failure is due: the end check offers no continue for it.
    bool butterflyFailureDue() const { return isScheduled(kProtectButterflyFailed); }

    // --- pause, the continue offer and the lose popup ---
    static constexpr const char* kInterstitialAdShow = "InterstitialAdShow";

private:
    // The boss's skills, the start of play and bonus time, on the scene's side.
    // A point `offset` from the boss's position, in `layer`'s space.
    engine::Vec2 bossPointOn(engine::Node* layer, const engine::Vec2& offset) const;
    void landShot(const BossShot& shot, int cell);
    void mermanEats(const std::vector<int>& cells);
    // One timeline of the start of play, placed hidden over the board: its actions show and play
    // it, wait its length with the sound 10 frames in, then run `effect`.
    engine::FiniteTimeAction* startAnimation(const std::string& file, const std::string& panel,
                                             const std::string& sound,
                                             const std::function<void(engine::Node*)>& dress,
                                             const std::function<void()>& effect);
    void applyStartProp(PropsType type);
    // The first settle and, on a time level, the clock.
    void startPlay();
    // The new-piece box's rows, scaled down when they would not all show in the course box.
    static engine::Node* fittedBoxContent(engine::Node* content);
    void playBonusBanner();
    engine::FiniteTimeAction* raiseLimitLabel(float seconds);
    void spendBonusLimit(int flights);
    void openSuccessfulLayer();

    // The level indices whose levels teach a prop: no video offer of a free prop there.
    static bool offersNoVideoProp(int levelIndex);

    // init, step by step; each false step names the fault in the log.
    void loadResources();
    static void playMusic();
    void releaseBossSheet() const;
    void startValues();
    engine::TMXTiledMap* readLevel();
    void readProperties(engine::TMXTiledMap* map);
    void readRoleBonuses();
    bool buildBoard(engine::TMXTiledMap* map, BuiltBoard& built);
    void buildDisplay(const BuiltBoard& built);
    // The display in the order it is drawn; lowerEdge is the top of the lower background.
    float buildBackgrounds();
    void buildRoleArea();
    void buildBoardLayers(const BuiltBoard& built, float lowerEdge);
    void buildGridPicture(const BuiltBoard& built);
    void showFigures(float lowerEdge);
    void buildTopBar();
    void buildGoal(engine::Node* bar, float y);
    std::optional<std::string> levelFault(engine::TMXTiledMap* map) const;

    // Makes the pieces of the built board and puts them on their layers.
    void placePieces(const BuiltBoard& built);
    GameElement* makePiece(const PieceSpec& spec);
    engine::Node* layerOf(BoardLayer layer) const;

    int nextPieceId = 1;

    // Swap resolution, the clear pass and the fall, on the scene's side.
    void fireCombination(const SwapPlan& plan);
    void accountSwap();
    void placePendingSpecials();
    FallContext fallContext() const;
    RefillState refillState() const;
    void applyFall(const FallResult& fall);

    // Runs, special clears and booking, on the scene's side.
    ClearMarking passMarking() const;
    // Takes the marking's pass sets and shows its steps in order.
    void applyMarking(const ClearMarking& marking);
    // Adds a board effect to `parent` at `position`, paused at frame 0, and answers the action that
    // plays it once and removes it.
    static engine::FiniteTimeAction* boardEffect(const std::string& file, engine::Node* parent,
                                                 const engine::Vec2& position, float rotation = 0);
    void removeSeaGrass(int cell, int32_t overlayId);
    void showSweep(int cell, const std::vector<int>& fish, bool centreIsStarfish);
    void showBombBlast(int cell);
    void mergeHedgehogs(int cell, const std::vector<int>& movers, bool grows);
    void makePendingSpecial(int cell, ElementType type, int32_t status);
    ScorePlay scorePlay() const;
    void showLights();
    void playRemoval(GameElement* piece);
    void flyToBoss(ElementType type, const engine::Vec2& world);
    void flyToTarget(ElementType type, const engine::Vec2& world);
    // A burst of three hits 0.1 s apart under `key`; a request while one plays is ignored.
    void bossHitBurst(const char* key, const char* sound);
    void starEarned(int star);
    void showScore();

    // The lesson steps on the scene's side: the overlay of a step with its guide, finger and touch
    // filter, and what a tap on a step goes on with.
    void showLessonStep(const LessonStep& step);
    engine::Node* lessonOverlay(const LessonStep& step);
    void lessonTapEnded(const LessonStep& step);
    bool lessonGateTakes(const LessonStep& step, const engine::Vec2& touch);
    void removeLessonOverlay();
    engine::Vec2 lessonCellCentre(int cell) const;
    bool lessonCellOnBoard(int cell) const;

    // The board's touch listener on `underLayer`.
    void bindBoardTouches();
    BoardCell cellState(const Block& block) const;
    void selectCell(int cell);
    void showLimit(int shown, LimitPulse pulse);
    // The piece that carries the selection mark, kept with the selection.
    engine::RefPtr<GameElement> selectedPiece;

    // The props bar under the board, its badges and the free-use mark.
    void buildPropsBar();
    void propsCountChanged(PropsType type);
    void restartClock();
    // The lose popup of a level that cannot go on, or a training game's result; the end is
    // recorded as `end`, which tells the two apart for the simulator and the tests.
    void showLosePopup(PlayEnd end);
    // Whether a dealt board still offers the player a move once the fall it starts is over.
    bool moveStandsAfterFall(const BoardState& dealt) const;

    // The clear effects' steps.
    void removeAsTarget(Block& block);
    void destroyInHouse(Block& house);
    void thinIce(Block& block, int status, bool becomesOverlay);
    void coralSeedLeaves(Block& block, bool growCoral);
    void eelFlees(Block& block, std::unordered_set<int>& affected);
    void dischargeEel(Block& block);
    void shellOpens(Block& block);
    void jellyfishSplits(Block& block, std::unordered_set<int>& affected);
    void playQuarterCover(engine::Vec2 position, ElementType kind, int corner);
    void releaseBigPiece(GameElement* piece);
    void fireStrike(engine::Vec2 from);
    // Breaks the overlay ice at `ice`: at status 0 or below it is counted and leaves the list.
    void breakOverlayIce(std::vector<GameElement*>& overlays, int ice);
    void playRecovery(GameElement* fish, const char* pattern);

    // The after-fall turn's own steps.
    void applyMultiplesAndFrost();
    void darkenSnailWays();
    void showPraise();
    void armHints(const std::set<int>& cells);
    // A popup that is not built yet: the end is recorded and the board stays locked under it.
    void recordPlayEnd(PlayEnd end, const std::string& what);

    // The creature turn, the board stages and the butterfly failure on the scene's side.
    void moveSnail(const SnailPlan& plan);
    void snailPassesCell(int cell);
    void snailReachesEnd(engine::RefPtr<GameElement> snail, const std::vector<int>& way);
    void snailStops(engine::RefPtr<GameElement> snail, int cell);
    // A piece a snail takes (collected) or replaces (not): pearls leave the count, a 2 × 2 quarter
    // counts as uncovered so that its piece still breaks.
    void snailTakes(Block& block, bool collected);
    void playColourChange(int cell, ElementType from, ElementType to);
    void playCreatureAct(const CreatureTurnPlan& plan);
    void playVenomSpread(int source, int target);
    void playGrowerTurn(int grower, int action, const std::vector<int>& cells);
    void playButterflyBite(GameElement* butterfly);
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> conveyorActions;
    engine::RefPtr<GameElement> failingButterfly;
};
