// An input of the hooks target is a program for up to four behaviours, a to d, one rule a line:
//
//     <behaviour> <hook> <call>...            for instance   a OnCreate create add
//
// Each time that the hook runs on a component of that behaviour, it makes each call once, in order; a call that the
// engine refuses with one of its errors counts as made. The hooks are OnLoaded, OnCreate, OnActivate, OnBegin,
// OnFrame, OnDeactivate and OnTeardown, and the calls:
//
//     clone                     clones its own object
//     clone-template            clones the template Fuzz/<behaviour>, whose one object carries the behaviour
//     clone-below               clones its own object below itself
//     create                    creates an object, "C", and adds the behaviour to it
//     add                       adds the behaviour to its own object
//     off, on, toggle           switches its own object
//     destroy, destroy-now      destroys its own object at the end of the frame, or at once
//     load, load-now            loads the scene being fuzzed at the end of the frame, or at once
//     load-aside, load-now-aside  the same for another scene, which holds one plain object
//     request-quit, quit        asks the loop to quit, or quits it
//     parent-other              puts its object below the last other object whose hook ran
//     parent-none               makes its object a root
//     parent-copy               clones its own object and puts it below the copy
//
// One line "scene <object>..." places the behaviours; without it, each behaviour that has a rule is on a root object of
// its own. An object is a path of parts, each below the one before, as in "a/!bc/-/@d": the letters of a part are the
// behaviours that it carries, so that "-" is a plain object, "!" switches it off, and "@" makes it a copy of the
// template of its first behaviour. Words that mean nothing here are ignored, and so are lines that start with '#'.
//
// The target loads the scene and plays a few frames, changes to the same scene and plays again, then quits the loop,
// starts another and does the same in it. It stops stepping a loop that is quitting or has been asked to, and ends the
// input once a world has been full.

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "harness.h"
#include "platform/assets/resources.h"
#include "platform/assets/scenes.h"
#include "platform/core/random.h"
#include "platform/scene/behaviour.h"
#include "sandbox.h"

/// libFuzzer's own mutation. Weak, because builds that only replay have none, and never mutate.
extern "C" [[gnu::weak]] std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace Engine;

constexpr std::size_t kBehaviourCount = 4;
constexpr std::size_t kMostCalls = 4;    ///< Of one hook: enough for a fan, few enough for a quick input.
constexpr std::size_t kMostObjects = 8;  ///< Words of the scene line.
constexpr std::size_t kMostParts = 4;    ///< Of one object word.
constexpr std::size_t kMostLetters = 4;  ///< Of one part.
constexpr int kFrames = 4;               ///< Played after each load.

/// The bounds of a fuzzed world, far below the scene target's: a program makes its objects itself and loads no arena,
/// and the work of hooks that switch an object carrying every component of the world, from each of those components,
/// grows as the square of their count.
constexpr std::size_t kWorldObjects = 100;
constexpr std::size_t kWorldComponents = 400;

constexpr std::string_view kScene = "Fuzzed";
constexpr std::string_view kAside = "Aside";

enum class Hook { Loaded, Create, Activate, Begin, Frame, Deactivate, Teardown, Count };
constexpr std::array<std::string_view, static_cast<std::size_t>(Hook::Count)> kHookNames{
    "OnLoaded", "OnCreate", "OnActivate", "OnBegin", "OnFrame", "OnDeactivate", "OnTeardown"};

enum class Call {
    Clone,
    CloneTemplate,
    CloneBelow,
    Create,
    Add,
    Off,
    On,
    Toggle,
    Destroy,
    DestroyNow,
    Load,
    LoadNow,
    LoadAside,
    LoadNowAside,
    RequestQuit,
    Quit,
    ParentOther,
    ParentNone,
    ParentCopy,
    Count
};
constexpr std::array<std::string_view, static_cast<std::size_t>(Call::Count)> kCallNames{
    "clone",        "clone-template", "clone-below",  "create",      "add",        "off",        "on",
    "toggle",       "destroy",        "destroy-now",  "load",        "load-now",   "load-aside", "load-now-aside",
    "request-quit", "quit",           "parent-other", "parent-none", "parent-copy"};

bool SameWord(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

/// The place of `word` in `names`, ignoring case.
template <std::size_t N>
std::optional<std::size_t> Find(const std::array<std::string_view, N>& names, std::string_view word) {
    const auto found = std::ranges::find_if(names, [&](std::string_view name) { return SameWord(name, word); });
    if (found == names.end()) return std::nullopt;
    return found - names.begin();
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (true) {
        start = text.find_first_not_of(" \t\r", start);
        if (start == std::string_view::npos) return words;
        const std::size_t end = std::min(text.find_first_of(" \t\r", start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (const auto part : text | std::views::split(separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

/// The calls of each hook of one behaviour.
struct Program {
    std::array<std::vector<Call>, kHookNames.size()> calls;

    /// Adds the calls of a rule without its behaviour: a hook, then calls.
    void Add(std::span<const std::string_view> rule) {
        if (rule.empty()) return;
        const std::optional<std::size_t> hook = Find(kHookNames, rule[0]);
        if (!hook) return;
        for (std::string_view word : rule.subspan(1)) {
            const std::optional<std::size_t> call = Find(kCallNames, word);
            if (call && calls[*hook].size() < kMostCalls) calls[*hook].push_back(static_cast<Call>(*call));
        }
    }

    bool IsEmpty() const {
        return std::ranges::all_of(calls, [](const std::vector<Call>& list) { return list.empty(); });
    }

    /// As rules without their behaviour, separated by ';': "OnCreate create add; OnFrame clone".
    std::string Text() const {
        std::string text;
        for (std::size_t hook = 0; hook < calls.size(); ++hook) {
            if (calls[hook].empty()) continue;
            if (!text.empty()) text += "; ";
            text += kHookNames[hook];
            for (Call call : calls[hook])
                fmt::format_to(std::back_inserter(text), " {}", kCallNames[static_cast<std::size_t>(call)]);
        }
        return text;
    }

    /// The calls that the text gives a hook. Each text is read once an input: hooks may run a million times.
    static const std::vector<Call>& CallsOf(const std::string& text, Hook hook) {
        auto [place, isNew] = read.try_emplace(text);
        if (isNew) {
            for (std::string_view rule : Split(text, ';')) {
                const std::vector<std::string_view> words = Words(rule);
                if (!words.empty()) place->second.Add(words);
            }
        }
        return place->second.calls[static_cast<std::size_t>(hook)];
    }

    /// The programs read so far, by their text.
    static inline std::unordered_map<std::string, Program> read;
};

/// The program that the input gives each behaviour, which a new component of it starts with.
std::array<std::string, kBehaviourCount> programs;

/// The transforms of the object whose hook ran last, and of the last one before it that was another.
Ref<Transform> latest;
Ref<Transform> other;

char Letter(std::size_t behaviour) {
    return static_cast<char>('a' + behaviour);
}

/// The letter as it appears in the names of classes, templates and objects.
char Capital(std::size_t behaviour) {
    return static_cast<char>('A' + behaviour);
}

/// The behaviour that a letter names, in either case; kBehaviourCount for any other character.
std::size_t BehaviourOf(char letter) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower >= 'a' && lower < Letter(kBehaviourCount) ? lower - 'a' : kBehaviourCount;
}

std::size_t BehaviourOf(std::string_view word) {
    return word.size() == 1 ? BehaviourOf(word[0]) : kBehaviourCount;
}

std::string TemplatePath(std::size_t behaviour) {
    return fmt::format("Fuzz/{}", Capital(behaviour));
}

/// A behaviour that makes the calls of its program in each of its hooks. The program is a described field, so that
/// scene files, templates and clones carry it.
class Actor : public Behaviour {
public:
    void OnLoaded() override { Run(Hook::Loaded); }
    void OnCreate() override { Run(Hook::Create); }
    void OnActivate() override { Run(Hook::Activate); }
    void OnBegin() override { Run(Hook::Begin); }
    void OnFrame() override { Run(Hook::Frame); }
    void OnDeactivate() override { Run(Hook::Deactivate); }
    void OnTeardown() override { Run(Hook::Teardown); }

    static void Describe(Core::TypeBuilder<Actor>& type) {
        type.Name("Fuzz.Actor").Base<Behaviour>().Field("program", &Actor::program);
    }

    std::string program;

protected:
    explicit Actor(std::size_t behaviour) : program(programs[behaviour]), behaviour_(behaviour) {}

private:
    void Run(Hook hook) {
        const Ref<Transform> self(GetTransform());
        if (latest != self) other = latest;
        latest = self;
        const Ref<Transform> target = other;
        for (Call call : Program::CallsOf(program, hook)) {
            // Once a bound has refused a creation, every further call of a frame in which thousands of hooks may still
            // run would be refused too, each a thrown error, and the input would not end in time.
            if (Fuzz::Sandbox::IsFull()) return;
            Fuzz::Accepts<Core::Exception>([&] { Make(call, target); });
        }
    }

    void Make(Call call, const Ref<Transform>& target) {
        SceneObject& object = Owner();
        const Ref<SceneObject> self(object);
        switch (call) {
            case Call::Clone: Clone(self); break;
            case Call::CloneTemplate: Clone(Resources::LoadTemplate(TemplatePath(behaviour_))); break;
            case Call::CloneBelow: Clone(self, Ref<Transform>(GetTransform())); break;
            case Call::Create: SceneObject::Create("C")->AddComponent(GetType()); break;
            case Call::Add: object.AddComponent(GetType()); break;
            case Call::Off: object.SetActive(false); break;
            case Call::On: object.SetActive(true); break;
            case Call::Toggle: object.SetActive(!object.IsSwitchedOn()); break;
            case Call::Destroy: Destroy(self); break;
            case Call::DestroyNow: DestroyNow(self); break;
            case Call::Load: Scenes::Load(kScene); break;
            case Call::LoadNow: Scenes::LoadNow(kScene); break;
            case Call::LoadAside: Scenes::Load(kAside); break;
            case Call::LoadNowAside: Scenes::LoadNow(kAside); break;
            case Call::RequestQuit: Loop::Current().RequestQuit(); break;
            case Call::Quit: Loop::Current().Quit(); break;
            case Call::ParentOther: GetTransform().SetParent(target); break;
            case Call::ParentNone: GetTransform().SetParent({}); break;
            case Call::ParentCopy: GetTransform().SetParent(Ref<Transform>(Clone(self)->GetTransform())); break;
            case Call::Count: break;
        }
    }

    std::size_t behaviour_;
};
REGISTER_TYPE(Actor);

/// The behaviour `B`, a class of its own so that AddComponent can name it.
template <std::size_t B>
class ActorOf final : public Actor {
public:
    ActorOf() : Actor(B) {}

    static void Describe(Core::TypeBuilder<ActorOf>& type) {
        type.Name(fmt::format("Fuzz.Actor{}", Capital(B))).template Base<Actor>();
    }
};
REGISTER_TYPE(ActorOf<0>);
REGISTER_TYPE(ActorOf<1>);
REGISTER_TYPE(ActorOf<2>);
REGISTER_TYPE(ActorOf<3>);

std::string ComponentText(std::size_t behaviour) {
    return fmt::format(R"({{Fuzz.Actor{}: {{program: "{}"}}}})", Capital(behaviour), programs[behaviour]);
}

/// One part of an object word of the scene line.
struct Part {
    std::vector<std::size_t> behaviours;
    bool off = false;
    bool fromTemplate = false;

    static Part Read(std::string_view text) {
        Part part;
        for (char c : text) {
            const std::size_t letter = BehaviourOf(c);
            if (c == '!') part.off = true;
            if (c == '@') part.fromTemplate = true;
            if (letter < kBehaviourCount && part.behaviours.size() < kMostLetters) part.behaviours.push_back(letter);
        }
        part.fromTemplate = part.fromTemplate && !part.behaviours.empty();
        return part;
    }

    /// The part as a YAML object, with `children` below it.
    std::string Yaml(const std::string& children) const {
        std::string name;
        for (std::size_t behaviour : behaviours) name += Capital(behaviour);
        std::vector<std::string> components;
        for (std::size_t behaviour : behaviours | std::views::drop(fromTemplate ? 1 : 0)) {
            components.push_back(ComponentText(behaviour));
        }
        std::string yaml = fromTemplate ? fmt::format("{{template: {}, ", TemplatePath(behaviours[0])) : "{";
        yaml += fmt::format("name: {}, active: {}, components: [{}]", name.empty() ? "Plain" : name, !off,
                            fmt::join(components, ", "));
        if (!children.empty()) yaml += fmt::format(", children: [{}]", children);
        return yaml + "}";
    }
};

/// The scene file of an object word, such as "a/!bc".
std::string ObjectYaml(std::string_view word) {
    std::vector<std::string_view> parts = Split(word, '/');
    parts.resize(std::min(parts.size(), kMostParts));
    std::string yaml;
    for (std::string_view part : parts | std::views::reverse) yaml = Part::Read(part).Yaml(yaml);
    return yaml;
}

/// The scene and the programs that an input describes.
std::string ReadInput(std::string_view input) {
    std::array<Program, kBehaviourCount> rules;
    std::optional<std::vector<std::string_view>> placed;
    for (std::string_view line : Split(input, '\n')) {
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        if (SameWord(words[0], "scene")) {
            if (!placed) placed.emplace(words.begin() + 1, words.begin() + std::min(words.size(), kMostObjects + 1));
            continue;
        }
        const std::size_t behaviour = BehaviourOf(words[0]);
        if (behaviour < kBehaviourCount) rules[behaviour].Add(std::span(words).subspan(1));
    }
    for (std::size_t behaviour = 0; behaviour < kBehaviourCount; ++behaviour) {
        programs[behaviour] = rules[behaviour].Text();
    }

    std::vector<std::string> objects;
    if (placed) {
        for (std::string_view word : *placed) objects.push_back(ObjectYaml(word));
    } else {
        for (std::size_t behaviour = 0; behaviour < kBehaviourCount; ++behaviour) {
            if (!rules[behaviour].IsEmpty()) objects.push_back(ObjectYaml(std::string(1, Letter(behaviour))));
        }
    }
    return fmt::format("objects: [{}]\n", fmt::join(objects, ",\n  "));
}

/// Plays up to `frames` frames; false once the world is full, which ends the input.
bool Play(Fuzz::Sandbox& sandbox, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (sandbox.Loop().IsQuitting() || sandbox.Loop().IsQuitRequested()) return true;
        if (!sandbox.Step()) return false;
    }
    return true;
}

bool LoadAndPlay(Fuzz::Sandbox& sandbox) {
    Fuzz::Accepts<Core::Exception>([] { Scenes::LoadNow(kScene); });
    return !Fuzz::Sandbox::IsFull() && Play(sandbox, kFrames);
}

/// Changing bytes at random seldom spells a word of a program, so most mutations add, change or remove whole words.
class WordMutator {
public:
    explicit WordMutator(unsigned seed) : random_(seed) {}

    std::string Mutate(std::string_view input) {
        std::vector<std::string> lines;
        for (std::string_view line : Split(input, '\n')) lines.emplace_back(line);
        std::erase_if(lines, [](const std::string& line) { return Words(line).empty(); });
        const auto scene = std::ranges::find_if(lines, [](const std::string& line) { return IsSceneLine(line); });
        if (lines.empty() || OneIn(4)) {
            lines.insert(lines.begin() + Below(lines.size() + 1), NewRule());
        } else if (OneIn(4)) {
            if (scene == lines.end()) {
                lines.insert(lines.begin(), "scene " + NewObject());
            } else {
                *scene += " " + NewObject();
            }
        } else {
            std::string& line = lines[Below(lines.size())];
            if (!IsSceneLine(line)) line = Change(line);
        }
        return fmt::format("{}\n", fmt::join(lines, "\n"));
    }

private:
    std::size_t Below(std::size_t count) { return random_.NextBits() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    template <std::size_t N>
    std::string_view Pick(const std::array<std::string_view, N>& names) {
        return names[Below(N)];
    }

    static bool IsSceneLine(std::string_view line) {
        const std::vector<std::string_view> words = Words(line);
        return !words.empty() && SameWord(words[0], "scene");
    }

    std::string NewRule() {
        return fmt::format("{} {} {}", Letter(Below(kBehaviourCount)), Pick(kHookNames), Pick(kCallNames));
    }

    std::string NewObject() {
        std::vector<std::string> parts(1 + Below(kMostParts - 1));
        for (std::string& part : parts) {
            if (OneIn(4)) part += '!';
            if (OneIn(4)) part += '@';
            part += OneIn(4) ? '-' : Letter(Below(kBehaviourCount));
        }
        return fmt::format("{}", fmt::join(parts, "/"));
    }

    /// Adds a call to the rule, or puts another word of the same kind in place of one, or removes one.
    std::string Change(std::string_view rule) {
        std::vector<std::string> words;
        for (std::string_view word : Words(rule)) words.emplace_back(word);
        const std::size_t at = Below(words.size());
        if (OneIn(2)) {
            words.emplace(words.begin() + std::min(std::max<std::size_t>(at, 2), words.size()), Pick(kCallNames));
        } else if (OneIn(4)) {
            words.erase(words.begin() + at);
        } else {
            words[at] = at == 0 ? std::string(1, Letter(Below(kBehaviourCount)))
                                : std::string(at == 1 ? Pick(kHookNames) : Pick(kCallNames));
        }
        return fmt::format("{}", fmt::join(words, " "));
    }

    Core::Random random_;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const std::string text = seed % 8 == 0 ? "" : WordMutator(seed).Mutate({reinterpret_cast<const char*>(data), size});
    if (text.empty() || text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}

void Fuzz::Run(Core::ByteView input) {
    latest = other = {};
    Program::read.clear();
    const std::string scene = ReadInput(Core::AsText(input));
    Sandbox sandbox(kWorldObjects, kWorldComponents);
    sandbox.WriteAsset(fmt::format("Scenes/{}.yaml", kScene), Core::ToBytes(scene));
    sandbox.WriteAsset(fmt::format("Scenes/{}.yaml", kAside), Core::ToBytes("objects: [{name: Aside}]\n"));
    for (std::size_t behaviour = 0; behaviour < kBehaviourCount; ++behaviour) {
        const std::string file =
            fmt::format("object: {{name: {}, components: [{}]}}\n", Capital(behaviour), ComponentText(behaviour));
        sandbox.WriteAsset(TemplatePath(behaviour) + ".yaml", Core::ToBytes(file));
    }

    if (!LoadAndPlay(sandbox)) return;
    if (!sandbox.Loop().IsQuitting() && !sandbox.Loop().IsQuitRequested()) {
        Scenes::Load(kScene);
        if (!Play(sandbox, kFrames)) return;
    }
    sandbox.RestartLoop();
    LoadAndPlay(sandbox);
}
