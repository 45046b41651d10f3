/*
 * Keeps typed values by key in memory and stores them in a YAML file in the data folder. The
 * static functions all go through Store, a service of the loop that reads the file when it is
 * created. Changes only mark the store as changed; the file is written at the loop's Save stage or
 * by an explicit Save.
 */
#include "platform/assets/preferences.h"

#include <map>
#include <variant>

#include <yaml-cpp/yaml.h>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

using Entry = std::variant<int, float, std::string>;

/// Text goes into the file as it is wherever YAML gives it back unchanged, and as Base64 otherwise.
void WriteText(YAML::Emitter& out, const std::string& text) {
    // The text is written and parsed once on the side to see whether it survives. Bytes that are
    // not valid UTF-8, for example, would come back altered.
    YAML::Emitter trial;
    trial << YAML::DoubleQuoted << text;
    if (YAML::Load(trial.c_str()).Scalar() == text) {
        out << YAML::DoubleQuoted << text;
    } else {
        out << YAML::Binary(Core::AsBytes(text).data(), text.size());
    }
}

std::string ReadText(const YAML::Node& node) {
    // This is the full form of the tag that YAML::Binary writes as !!binary.
    if (node.Tag() != "tag:yaml.org,2002:binary") return node.as<std::string>();
    const auto binary = node.as<YAML::Binary>();
    return std::string(Core::AsText({binary.data(), binary.size()}));
}

class Store {
public:
    Store() : file_(Loop::Current().Settings().dataFolder / "preferences.yaml") {
        Loop::Current().Schedule(Stage::Save, [this] { Save(); });
        std::error_code ignored;
        if (!exists(file_, ignored)) return;
        try {
            Parse(Core::File::ReadText(file_));
        } catch (const std::exception& error) {
            const std::filesystem::path aside = file_.string() + ".unreadable";
            Core::Log::Error("The preferences cannot be read and move to " + aside.string() + ": " + error.what());
            // Moving the file keeps its content from being overwritten by the next save. A failed
            // move is ignored, and the entries parsed before the error stay in use.
            rename(file_, aside, ignored);
        }
    }

    static Store& Get() { return Loop::Service<Store>(); }

    template <class T>
    T Read(const std::string& key, const T& fallback) const {
        const auto found = entries_.find(key);
        // There is no conversion between types: after SetInt("speed", 1), GetFloat("speed", 0.5f)
        // returns 0.5.
        const T* value = found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    const std::map<std::string, Entry>& Entries() const { return entries_; }
    std::map<std::string, Entry>& Edit() {
        // The caller changes the map through the reference, unseen by the store, so asking for it
        // already counts as a change, even if the caller then removes a key that is not there.
        changed_ = true;
        return entries_;
    }

    void Save() {
        if (!changed_) return;
        try {
            Core::File::WriteAtomic(file_, Core::AsBytes(Print()));
            // Cleared only once the write has succeeded, so that after a failure the next Save
            // tries again.
            changed_ = false;
        } catch (const Core::IoError& error) {
            Core::Log::Error("The preferences were not saved: " + error.Message());
        }
    }

private:
    void Parse(const std::string& text) {
        const YAML::Node root = YAML::Load(text);
        // An empty file parses as null, not as a sequence, and so counts as unreadable too.
        if (!root.IsSequence()) throw Core::FormatError("it is not a list of entries");
        for (const YAML::Node& entry : root) {
            const std::string key = ReadText(entry["key"]);
            // The name of the second key gives the type, which is how 1 as a float stays distinct
            // from 1 as an int.
            if (entry["int"]) {
                entries_[key] = Core::Number::Parse<int>(entry["int"].Scalar());
            } else if (entry["float"]) {
                entries_[key] = Core::Number::Parse<float>(entry["float"].Scalar());
            } else {
                entries_[key] = ReadText(entry["text"]);
            }
        }
    }

    std::string Print() const {
        YAML::Emitter out;
        out << YAML::BeginSeq;
        // The map is sorted by key, so the order in which entries were set does not affect the
        // file.
        for (const auto& [key, entry] : entries_) {
            WriteText(out << YAML::BeginMap << "key", key);
            if (const int* whole = std::get_if<int>(&entry)) {
                out << "int" << Core::Number::ToText(*whole);
            } else if (const float* number = std::get_if<float>(&entry)) {
                out << "float" << Core::Number::ToText(*number);
            } else {
                WriteText(out << "text", std::get<std::string>(entry));
            }
            out << YAML::EndMap;
        }
        out << YAML::EndSeq;
        return std::string(out.c_str()) + "\n";
    }

    std::filesystem::path file_;
    std::map<std::string, Entry> entries_;
    bool changed_ = false;
};

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    return Store::Get().Read(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Store::Get().Read(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Store::Get().Read(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    // The assignment also replaces the type, so a key that held text now holds an int.
    Store::Get().Edit()[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value) {
    Store::Get().Edit()[key] = value;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Store::Get().Edit()[key] = value;
}

bool Preferences::Has(const std::string& key) {
    // True whatever the type of the entry, so a getter of another type may still return its
    // fallback.
    return Store::Get().Entries().contains(key);
}

void Preferences::Remove(const std::string& key) {
    Store::Get().Edit().erase(key);
}

void Preferences::Clear() {
    Store::Get().Edit().clear();
}

void Preferences::Save() {
    // Looks for a store without creating one: if no preference has been used, nothing can have
    // changed.
    if (auto* store = Loop::FindService<Store>()) store->Save();
}

}  // namespace Engine
