#pragma once
// Registering class-wide fields for scripts: those of a component type (in its describe), and
// those of a plain record that is not a component, such as a process-wide record created on
// first use.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/type_info.h"

namespace engine {

template <class T>
template <class S, class F>
TypeBuilder<T>& TypeBuilder<T>::classField(std::string n, F S::*member) {
  registry_.classFieldTable().add(
      {info_.name_, std::move(n), &codecFor<F>(),
       [member](Engine& e) -> void* { return &(e.classFields<S>().*member); }});
  return *this;
}

/// Registers the fields of a record R for scripts. R offers `static R* existing(Engine&)` (null
/// while the record does not exist) and `static void describe(RecordBuilder<R>&)`.
template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(ClassFieldTable& table) : table_(table) {}

  /// The name scripts use for the record.
  RecordBuilder& name(std::string n) {
    name_ = std::move(n);
    return *this;
  }
  /// A field of the record that scripts may read.
  template <class F>
  RecordBuilder& field(std::string n, F R::*member) {
    table_.add({name_, std::move(n), &codecFor<F>(), [member](Engine& e) -> void* {
                  R* r = R::existing(e);
                  return r ? &(r->*member) : nullptr;
                }});
    return *this;
  }

 private:
  ClassFieldTable& table_;
  std::string name_;
};

/// Registers record R's fields for scripts through its describe; registering twice is harmless.
template <class R>
void addRecord(TypeRegistry& types) {
  RecordBuilder<R> builder(types.classFieldTable());
  R::describe(builder);
}

}  // namespace engine
