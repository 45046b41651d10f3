#pragma once

#include <map>
#include <string>
#include <string_view>

#include <yaml-cpp/yaml.h>

#include "platform/assets/asset_library.h"
#include "platform/scene/bound_event.h"
#include "platform/scene/scene_object.h"

namespace Engine {

/// Turns the nodes of one YAML file into values of described types, and knows where it is when that fails.
class ValueReader {
public:
    /// Names one level of the way to the node being read, for messages, and bounds how deep and far that way goes.
    class Step {
    public:
        Step(ValueReader& reader, const YAML::Node& node, std::string name);
        ~Step() { reader_.way_.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ValueReader& reader_;
    };

    ValueReader(AssetLibrary& library, std::string file) : library_(library), file_(std::move(file)) {}

    YAML::Node Parse(std::string_view text) const;

    /// A class held by value is read on top of `current`, when there is one.
    Core::Value Read(const YAML::Node& node, const Core::Type& type, const Core::Value& current = {});

    template <class T>
    T Read(const YAML::Node& node) {
        return Read(node, Core::TypeOf<T>()).template AsOrDefault<T>();
    }

    /// Sets the members that a map names.
    void ReadMembers(const YAML::Node& map, Core::Instance target);

    /// The registered class that a short or full name stands for, which must be a `base`.
    const Core::Type& FindType(const YAML::Node& at, const std::string& name, const Core::Type& base) const;

    [[noreturn]] void Fail(const YAML::Node& at, std::string_view problem) const;

    /// Runs code outside the reader, such as a setter, and reports its failure at `at`.
    template <class F>
    auto Guard(const YAML::Node& at, F work) const {
        try {
            return work();
        } catch (const std::exception& error) {
            Fail(at, error.what());
        }
    }

    /// What `$id` refers to. "self" is among them.
    std::map<std::string, SceneObject*, std::less<>> ids;

private:
    const std::string& Scalar(const YAML::Node& node, std::string_view expected) const;
    Core::Value ReadInteger(const YAML::Node& node, const Core::Type& type) const;
    Core::Value ReadFloat(const YAML::Node& node, const Core::Type& type) const;
    Core::Value ReadEnum(const YAML::Node& node, const Core::Type& type) const;
    Core::Value ReadList(const YAML::Node& node, const Core::Type& type);
    Core::Value ReadMap(const YAML::Node& node, const Core::Type& type);
    Core::Value ReadClass(const YAML::Node& node, const Core::Type& type, const Core::Value& current);
    Core::Value ReadShortForm(const YAML::Node& node, const Core::Type& type);
    void ReadInOrder(const YAML::Node& sequence, Core::Instance target);
    void ReadMember(const YAML::Node& node, const Core::DataMember& member, Core::Instance target);
    Core::Value ReadShared(const YAML::Node& node, const Core::Type& type);
    Core::Value ReadReference(const YAML::Node& node, const Core::Type& type);
    SceneObject& FindObject(const YAML::Node& at, std::string_view idAndPath) const;
    SceneObject& FindTemplate(const YAML::Node& at, std::string_view path) const;
    Core::Value ReadUntyped(const YAML::Node& node);
    EventBinding ReadBinding(const YAML::Node& node);
    void ReadArguments(const YAML::Node& node, const Core::Type& on, EventBinding& binding);

    AssetLibrary& library_;
    std::string file_;
    std::vector<std::string> way_;
    int steps_ = 0;
};

}  // namespace Engine
