#pragma once

#include <string>

#include "platform/core/nrbf.h"

namespace Vek::Stage {

/// Marks a field or property of a SerializableObj as stored under `name`.
struct Serialize {
    std::string name;
    bool deprecated = false;  ///< Read from old files, but never written.

    static void Describe(Core::TypeBuilder<Serialize>& type);
};

/// An object that stores just its members marked Serialize: the fields, then the properties, leaving out null ones.
///
/// It is rebuilt by default construction and then filled, so a member that the file lacks keeps its initial value.
/// An entry that no member claims is dropped, and one that does not fit its member fails the load.
class SerializableObj : public Core::Object, public Core::CustomSerializable {
public:
    /// False when it was rebuilt from stored entries.
    bool IsNewData() const { return isNewData_; }

    /// Throws ArgumentError when two members are to be written under one name.
    virtual void GetObjectData(Core::EntrySet& entries);

    static void Describe(Core::TypeBuilder<SerializableObj>& type);

protected:
    virtual void BeforeSerialize() {}
    virtual void AfterDeserialize() {}

private:
    void WriteEntries(Core::EntrySet& entries) final { GetObjectData(entries); }
    void ReadEntries(const Core::EntrySet& entries) final;

    bool isNewData_ = true;
};

}  // namespace Vek::Stage
