#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/memory/game_states.h"
#include "game/memory/image_board.h"
#include "game/memory/lineup.h"
#include "platform/assets/asset.h"
#include "platform/core/event.h"

namespace Games::MemoryChallenge {

/// Runs the memory challenge. In each round the boards flash their images, a target is shown, and then every board
/// without it vanishes. The game ends after the round in which the player falls or is left alone.
class MemoryChallengeController : public Engine::Behaviour {
public:
    using Board = Engine::Ref<ImageBoard>;

    /// Starts a new game, reusing the roles of the last. When the settings or the boards allow none, it logs the cause
    /// and changes nothing.
    void Init();

    /// Null until a game has started. After the last round it rests in Ready.
    const GameStateBase* CurState() const { return curState_; }
    RoundStatus Status() const { return curState_ ? curState_->Status() : RoundStatus::None; }
    bool IsGaming() const { return isGaming_; }

    /// From 1.
    int CurRound() const { return _curRound; }
    const Engine::Ref<PlayerController>& Player() const { return _player; }

    /// Those still in play, the player first.
    const std::vector<Engine::Ref<RoleController>>& Roles() const { return _roleList; }

    /// Those of the arena, in an order that changes from round to round.
    const std::vector<Board>& Boards() const { return _platformList; }

    /// Takes a role out of the game. One that is out already is left alone.
    void DeactivateRole(RoleController& role);

    int GetTargetIndex() const;
    Board GetRandomBoard() const;

    /// Unset when no board carries that image.
    Board GetRandomBoardByIndex(int index) const;

    /// One with the target image with the probability `rate`, else one with another.
    Board GetRandomBoardByCorrectRate(float rate) const;

    /// Any board but `board`, unless that is the only one.
    Board GetRandomOtherBoard(const Board& board) const;

    void OnCreate() override;
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<MemoryChallengeController>& type);

    /// That of the loaded scene.
    static inline Engine::Ref<MemoryChallengeController> instance;

    std::shared_ptr<Engine::TextFile> settingJson;  ///< See Lineup.
    Engine::Ref<Engine::Transform> platformParent;  ///< The active boards below it are the arena.
    std::vector<Board> targetBoards;                ///< At least one.

    /// One for each image, and no more than there are boards. Each round brings one more into play.
    std::vector<std::shared_ptr<Engine::Material>> materials;
    int baseImgTypeCount = 0;

    float readyTime = 0;
    float showProb = 0;       ///< The probability that a board shows its image in one flash.
    float showImageTime = 0;  ///< Seconds from flash to flash.
    float chooseTime = 0;

    /// Raised after each change of phase, but for the one that Init makes.
    Core::Event<RoundStatus> OnStatusChange;

private:
    friend class GameStateReady;
    friend class GameStateShowPlatform;
    friend class GameStateShowTarget;
    friend class GameStateRoundEnd;

    bool CanStart();
    void CheckBoards() const;
    void InitPlayer();
    void InitRoles();
    Engine::Ref<AIController> SpawnAI();
    void Enlist(RoleController& role);
    void Withdraw(RoleController& role);
    void DeactivateAll();

    void SetCurState(RoundStatus status);
    GameStateBase& GetOrAddState(RoundStatus status);
    void CountImages();
    void NextRound();
    void EndGame();

    void SetRandomImg();
    void GiveImage(const Board& board, int index);
    void HideAllImg();
    void ShowRandomImg();
    void SetRandomTarget();
    void ShowAllTarget();
    void HideAllTarget();
    void ActivateAll();
    void DeactivateOther();

    GameStateBase* curState_ = nullptr;
    bool isGaming_ = false;
    int _curRound = 0;
    int _totalImgTypeCount = 0;
    std::optional<Lineup> settings;
    Engine::Ref<PlayerController> _player;
    std::vector<Board> _platformList;
    std::map<RoundStatus, std::unique_ptr<GameStateBase>> _statesDict;
    std::map<int, std::vector<Board>> _platformDict;
    std::vector<Engine::Ref<RoleController>> _roleList;
    std::vector<Engine::Ref<AIController>> _aiPool;
};

}  // namespace Games::MemoryChallenge
