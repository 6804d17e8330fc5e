// Registry: classes of one kind looked up by name (the scene classes the scene manager enters, the
// treatment games the lobby builds). One table per kind of class, living for the whole process;
// a class added under a name already taken replaces the earlier one.
#pragma once

#include <map>
#include <string>
#include <utility>

template <class Class>
class Registry {
  public:
    static void add(const std::string& name, Class entry) { table()[name] = std::move(entry); }
    static void remove(const std::string& name) { table().erase(name); }
    // Null when no class has that name.
    static const Class* find(const std::string& name) {
        auto it = table().find(name);
        return it == table().end() ? nullptr : &it->second;
    }
    // Every class, in name order.
    static const std::map<std::string, Class>& all() { return table(); }

  private:
    static std::map<std::string, Class>& table() {
        static std::map<std::string, Class> classes;
        return classes;
    }
};
