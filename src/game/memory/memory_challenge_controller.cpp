/*
 * Owns the boards, the roles and the phase states, and drives the game from them. Init checks the
 * set-up, enters Ready and enlists the player and rivals; OnFrame then asks the current state
 * which phase comes next and switches when it differs. The states call back through `instance` to
 * deal images, set the target and remove boards, and leaving RoundEnd either advances the round or
 * ends the game. Roles that drop out are deactivated rather than destroyed, so that the next game
 * can use them again.
 */
#include "game/memory/memory_challenge_controller.h"

#include <fmt/core.h>

#include "foundation/util/ilist_extension.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Games::MemoryChallenge {
namespace {

using namespace Engine;
namespace IListExtension = Tarn::Util::IListExtension;

/// A role starts this far above a board, and up to this far off its centre along x and z.
constexpr float kDropHeight = 1;
constexpr float kDropScatter = 1;

// For whole numbers the callers count on `max` being excluded, as they pass list sizes and use the
// result as an index.
template <class T>
T Draw(T min, T max) {
    return Core::Random::Shared().Range(min, max);
}

void Require(bool condition, const std::string& problem) {
    if (!condition) throw Core::InvalidOperationError(problem);
}

}  // namespace

void MemoryChallengeController::OnCreate() {
    // This has to precede Init, because the states entered there reach the controller through
    // `instance`.
    instance = this;
    if (platformParent) _platformList = platformParent->GetComponentsInChildren<ImageBoard>();
    Init();
}

void MemoryChallengeController::OnFrame() {
    if (!isGaming_) return;
    const RoundStatus next = curState_->Update();
    if (next == curState_->Status()) return;
    SetCurState(next);
    // Raised after the switch, so a listener that reads Status sees the new phase. The change to
    // Ready that ends the game is reported too, with IsGaming already false.
    OnStatusChange.Raise(next);
}

void MemoryChallengeController::Init() {
    if (!CanStart()) return;
    // The switch comes before the fields are set. If RoundEnd is cut short, its Exit calls
    // NextRound, which may raise the round or clear isGaming_, and the lines below overwrite both.
    SetCurState(RoundStatus::Ready);
    _curRound = 1;
    CountImages();
    isGaming_ = true;
    // The last game's rivals must return to the pool before InitRoles draws from it.
    DeactivateAll();
    InitPlayer();
    InitRoles();
}

bool MemoryChallengeController::CanStart() {
    try {
        CheckBoards();
        Require(settingJson != nullptr, "there is no settings text");
        // The text is parsed once and kept for later games. When parsing throws, `settings` stays
        // empty and the next Init tries again.
        if (!settings) settings = Lineup::Read(Core::JsonValue::Parse(settingJson->Text()));
        return true;
    } catch (const Core::FormatError& error) {
        // settingJson cannot be null here, since a FormatError comes only from reading it, after
        // the check.
        Core::Log::Error(fmt::format("The memory challenge cannot start: {}: {}", settingJson->Name(), error.what()));
    } catch (const Core::Exception& error) {
        Core::Log::Error(fmt::format("The memory challenge cannot start: {}", error.what()));
    }
    return false;
}

void MemoryChallengeController::CheckBoards() const {
    Require(!targetBoards.empty(), "there is no target board");
    for (const Board& board : targetBoards) Require(board != nullptr, "a target board is missing");
    Require(!materials.empty() && baseImgTypeCount > 0, "the first round has no images");
    // SetRandomImg gives each image in play a board of its own, which needs at least as many
    // boards as images.
    Require(materials.size() <= _platformList.size(),
            fmt::format("there are more images ({}) than boards ({})", materials.size(), _platformList.size()));
}

void MemoryChallengeController::InitPlayer() {
    // One player object serves all games; only its place and its flags are renewed.
    if (!_player) _player = Clone(settings->playerTemplate);
    Enlist(*_player);
}

void MemoryChallengeController::InitRoles() {
    for (const Lineup::Rival& rival : settings->rivals) {
        const Ref<AIController> role = SpawnAI();
        role->patrolBeforeShowTarget = rival.patrol;
        role->correctRate = rival.correctRate;
        role->chooseAgainRate = rival.chooseAgainRate;
        Enlist(*role);
    }
}

Ref<AIController> MemoryChallengeController::SpawnAI() {
    if (_aiPool.empty()) return Clone(settings->rivalTemplate);
    const Ref<AIController> role = _aiPool.back();
    _aiPool.pop_back();
    return role;
}

void MemoryChallengeController::Enlist(RoleController& role) {
    role.Owner().SetActive(true);
    // A rival that fell in an earlier game would otherwise get no commands, since its GetCmd
    // returns None while this is set.
    role.isFail = false;
    const Vector3 board = GetRandomBoard()->GetTransform().Position();
    const Vector3 offset{Draw(-kDropScatter, kDropScatter), kDropHeight, Draw(-kDropScatter, kDropScatter)};
    role.GetTransform().SetPosition(board + offset);
    _roleList.emplace_back(role);
}

void MemoryChallengeController::Withdraw(RoleController& role) {
    // Only rivals go to the pool. The player stays in _player, which NextRound still reads after a
    // fall.
    if (const auto rival = Ref<RoleController>(role).As<AIController>()) _aiPool.push_back(rival);
    role.Owner().SetActive(false);
}

void MemoryChallengeController::DeactivateRole(RoleController& role) {
    // Nothing erased means the role is out already. Going on would put a rival in the pool twice,
    // and SpawnAI would then hand out the same object for two entries.
    if (std::erase(_roleList, &role) == 0) return;
    role.isFail = true;
    Withdraw(role);
}

void MemoryChallengeController::DeactivateAll() {
    // The list is emptied before the first role is withdrawn, so the loop runs over a copy that
    // nothing else can change.
    for (const Ref<RoleController>& role : std::exchange(_roleList, {})) Withdraw(*role);
}

void MemoryChallengeController::SetCurState(RoundStatus status) {
    GameStateBase& next = GetOrAddState(status);
    if (curState_) curState_->Exit();
    next.Enter();
    // Set last, so Status still gives the old phase while Exit and Enter run.
    curState_ = &next;
}

GameStateBase& MemoryChallengeController::GetOrAddState(RoundStatus status) {
    if (!_statesDict.contains(status)) _statesDict.emplace(status, GameStateBase::GetGameState(status));
    return *_statesDict.at(status);
}

void MemoryChallengeController::CountImages() {
    // With a base of 3, round 1 has 3 images and round 2 has 4, until the materials run out. The
    // sum is made in 64 bits so that a large base cannot overflow.
    const std::int64_t wanted = std::int64_t{baseImgTypeCount} + _curRound - 1;
    _totalImgTypeCount = static_cast<int>(std::min<std::int64_t>(wanted, std::ssize(materials)));
}

void MemoryChallengeController::NextRound() {
    // The player leaves the list only with isFail set, so a single role without that flag is the
    // player, who has won.
    if (_roleList.size() == 1 || _player->isFail) return EndGame();
    ++_curRound;
    CountImages();
}

void MemoryChallengeController::EndGame() {
    isGaming_ = false;
    Core::Log::Info(_player->isFail ? "Fail" : "Win");
}

void MemoryChallengeController::SetRandomImg() {
    // The lists still hold last round's boards, which are about to get other images.
    for (auto& [index, boards] : _platformDict) boards.clear();

    // First one board for each image, moved to the end of the list; then the rest at random.
    int blank = static_cast<int>(_platformList.size());
    for (int index = 0; index < _totalImgTypeCount; ++index) {
        Board& board = _platformList[Draw(0, blank)];
        GiveImage(board, index);
        // The swap puts the board behind `blank`, out of reach of later draws. With 5 boards and 3
        // images, `blank` falls from 5 to 2, and places 0 and 1 are filled at random.
        std::swap(board, _platformList[--blank]);
    }
    for (int place = 0; place < blank; ++place) GiveImage(_platformList[place], Draw(0, _totalImgTypeCount));
}

void MemoryChallengeController::GiveImage(const Board& board, int index) {
    board->SetImg(index, materials.at(index));
    _platformDict[index].push_back(board);
}

void MemoryChallengeController::HideAllImg() {
    for (const Board& board : _platformList) board->HideImg();
}

void MemoryChallengeController::ShowRandomImg() {
    for (const Board& board : _platformList) {
        // Each board is drawn for separately, so a flash may show all of them or none.
        if (Draw(0.0F, 1.0F) < showProb) {
            board->ShowImg();
        } else {
            board->HideImg();
        }
    }
}

void MemoryChallengeController::SetRandomTarget() {
    // Taking the image from a board ensures that at least one carries the target. An image on more
    // boards is more likely to be picked.
    const int index = GetRandomBoard()->ImgIndex;
    for (const Board& board : targetBoards) board->SetImg(index, materials.at(index));
}

void MemoryChallengeController::ShowAllTarget() {
    for (const Board& board : targetBoards) board->ShowImg();
}

void MemoryChallengeController::HideAllTarget() {
    for (const Board& board : targetBoards) board->HideImg();
}

void MemoryChallengeController::ActivateAll() {
    for (const Board& board : _platformList) board->Activate();
}

void MemoryChallengeController::DeactivateOther() {
    for (const Board& board : _platformList) {
        if (board->ImgIndex == GetTargetIndex()) {
            board->Activate();
            // Images were hidden when the flashes ended, so the boards that remain must be shown
            // again.
            board->ShowImg();
        } else {
            board->Deactivate();
        }
    }
}

int MemoryChallengeController::GetTargetIndex() const {
    // SetRandomTarget gives all target boards the same index, so the first speaks for them.
    // CheckBoards makes sure that there is one.
    return targetBoards.at(0)->ImgIndex;
}

Ref<ImageBoard> MemoryChallengeController::GetRandomBoard() const {
    return IListExtension::Random(_platformList);
}

Ref<ImageBoard> MemoryChallengeController::GetRandomBoardByIndex(int index) const {
    const auto boards = _platformDict.find(index);
    return boards == _platformDict.end() ? nullptr : IListExtension::Random(boards->second);
}

Ref<ImageBoard> MemoryChallengeController::GetRandomBoardByCorrectRate(float rate) const {
    if (Draw(0.0F, 1.0F) < rate) return GetRandomBoardByIndex(GetTargetIndex());
    const int shift = Draw(1, _totalImgTypeCount);
    // A shift from 1 to one less than the count never lands on the target. With 4 images, target 3
    // and shift 2, 5 % 4 gives image 1.
    return GetRandomBoardByIndex((GetTargetIndex() + shift) % _totalImgTypeCount);
}

Ref<ImageBoard> MemoryChallengeController::GetRandomOtherBoard(const Board& board) const {
    const int count = static_cast<int>(_platformList.size());
    if (count == 1) return board;
    // The place is looked up at each call, because SetRandomImg reorders the list.
    const auto place = std::find(_platformList.begin(), _platformList.end(), board) - _platformList.begin();
    const int shift = Draw(1, count);
    // The same wrap skips the board itself: with 6 boards, place 4 and shift 3 lead to place 1.
    return _platformList[(place + shift) % count];
}

void MemoryChallengeController::Describe(Core::TypeBuilder<MemoryChallengeController>& type) {
    using Self = MemoryChallengeController;
    type.Name("Games.MemoryChallenge.MemoryChallengeController").Base<Behaviour>();
    type.Field("settingJson", &Self::settingJson);
    type.Field("platformParent", &Self::platformParent);
    type.Field("targetBoards", &Self::targetBoards);
    type.Field("materials", &Self::materials);
    type.Field("baseImgTypeCount", &Self::baseImgTypeCount);
    type.Field("readyTime", &Self::readyTime);
    type.Field("showProb", &Self::showProb);
    type.Field("showImageTime", &Self::showImageTime);
    type.Field("chooseTime", &Self::chooseTime);
    type.Property("IsGaming", &Self::IsGaming);
    type.Method("Init", &Self::Init);
}
REGISTER_TYPE(MemoryChallengeController);

}  // namespace Games::MemoryChallenge
