// Debug loggers: everything written is kept in memory for a dump to a file and mirrored to a chosen storage;
// nested blocks are written with an indentation style (arrows, XML-like, YAML-like); the tag logger writes
// only for the objects it was told about. One program-wide debug logger (YAML-like, silent mirror) is made by
// InstallerDebugLogger at the program's start. Main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Traces/Logger.h"

namespace korvo {

inline constexpr const char* DbgLogger_EchecDump = "Debug Logger : save to file failed";

class TBaseDbgLogger : public TLogger {
 public:
  TBaseDbgLogger();

  // Saves everything logged so far to the file (replaced whole); never raises: a failure leaves a line in
  // the system journal.
  void Dump(const std::string& ANomFichier) noexcept;
  // Replace the mirror, freeing the previous one.
  void Silent();
  void ToDebugString();
  void ChangerMiroir(std::unique_ptr<TTextStorage> AMiroir);
  void Clear() override;

  // Everything logged since the start or the last Clear.
  std::string Contenu() const;

 protected:
  // The logger's storage.
  TDbgStorage& FDbgStorage() { return static_cast<TDbgStorage&>(Storage()); }
  const TDbgStorage& FDbgStorage() const { return static_cast<const TDbgStorage&>(StorageConst()); }
};

// Released by the caller to close the block that push opened.
class IIndentInterface : public virtual IInterface {
  KORVO_INTERFACE(IIndentInterface, "{5E0C7C41-2A53-4C7B-9E55-7D1B0F6C2A90}")
};

enum class TypeIndentStyle : uint8_t { indArrow, indXML, indYAML };

class TDbgIndenter : public TBaseDbgLogger {
 public:
  void IndentArrow() { FIndentStyle = TypeIndentStyle::indArrow; }
  void IndentXML() { FIndentStyle = TypeIndentStyle::indXML; }
  void IndentYAML() { FIndentStyle = TypeIndentStyle::indYAML; }
  TypeIndentStyle IndentStyle() const { return FIndentStyle; }

  // Opens a block; releasing the answer closes the last open block. The logger outlives the answer.
  TRef<IIndentInterface> push(std::string_view ANom);
  // Closes the last open block; nothing when none is open.
  void pop();
  TLogger& log(std::string_view ATexte);
  TLogger& logln(std::string_view ATexte) { return log(ATexte).adln(); }
  TLogger& log_(std::string_view ATexte) { return log(ATexte).ad_(); }
  int32_t Profondeur() const { return static_cast<int32_t>(FBlockNames.size()); }

 private:
  std::string FIndentStr;
  std::vector<std::string> FBlockNames;
  TypeIndentStyle FIndentStyle = TypeIndentStyle::indArrow;
};

// Closes its logger's last block when freed.
class TIndentObject : public TObjetInterfacable, public virtual IIndentInterface {
  KORVO_CLASSE(TIndentObject, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IIndentInterface)
 public:
  explicit TIndentObject(TDbgIndenter& ALogger) : TObjetInterfacable(true), FLogger(ALogger) {}
  ~TIndentObject() override;

 private:
  TDbgIndenter& FLogger;
};

// Writes with an object only for tagged objects; otherwise the shared nil logger answers, so that chained
// writes go nowhere.
class TDbgTagLogger : public TDbgIndenter {
 public:
  void Tag(const void* AObjet) { FTaggedObjects.insert(AObjet); }
  void Untag(const void* AObjet) { FTaggedObjects.erase(AObjet); }
  void ClearTags() { FTaggedObjects.clear(); }
  bool isTagged(const void* AObjet) const { return FTaggedObjects.count(AObjet) != 0; }
  bool isNotTagged(const void* AObjet) const { return !isTagged(AObjet); }

  using TDbgIndenter::log;
  using TDbgIndenter::log_;
  using TDbgIndenter::logln;
  using TDbgIndenter::push;
  // Nil when the object is not tagged.
  TRef<IIndentInterface> push(const void* AObjet, std::string_view ANom);
  TLogger& log(const void* AObjet, std::string_view ATexte);
  TLogger& logln(const void* AObjet, std::string_view ATexte);
  TLogger& log_(const void* AObjet, std::string_view ATexte);

 private:
  std::unordered_set<const void*> FTaggedObjects;
};

class TDebugLogger : public TDbgTagLogger {
 public:
  TDebugLogger();
};

// Creates the program-wide debug logger (YAML-like, silent) when it does not exist yet; called once by the
// program's start. DebugLogger answers it, or nil before the call.
void InstallerDebugLogger();
TDebugLogger* DebugLogger();

}  // namespace korvo
