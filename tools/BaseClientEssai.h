// clientessai's copy of the served base (--copie-base): downloaded after the login (only what changed travels when the
// copy's file holds an earlier download and the server can tell), kept in that file, read into a planning base of its
// own against which the server's broadcasts are replayed; its rooms are printed at once and each time they change.
// The broadcasts that arrive while the download runs are not replayed: a later download brings them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace korvo {

class IContexteSerialisation;
class IInterlocuteur;
class TBaseXiZK;
class TKvClientServeur;

class TCopieBaseClientEssai {
 public:
  // `fichier`: where the downloaded image is kept (empty: nowhere, the whole base is downloaded each time).
  explicit TCopieBaseClientEssai(std::filesystem::path fichier);
  // The client's broadcasts are no longer read against the copy.
  ~TCopieBaseClientEssai();
  TCopieBaseClientEssai(const TCopieBaseClientEssai&) = delete;
  TCopieBaseClientEssai& operator=(const TCopieBaseClientEssai&) = delete;

  // Downloads and reads the copy, then the client's broadcasts are replayed on it; prints
  // "BASE chargée \"<fichier>\" image=<octets> flux=<octets transférés>" and the rooms, or the failure (false).
  bool Charger(IInterlocuteur* serveur, TKvClientServeur& client);
  // Prints "SALLES <n> : <nom> | <nom>..." (sorted) when the rooms changed since they were last printed.
  void Suivre();
  // The copy once loaded (nil before), and the context that converts its article numbers to the server's
  // identifiers on the wire (for the calls of the client's services).
  TBaseXiZK* Base() const;
  IContexteSerialisation* Contexte() const;

 private:
  struct TEtat;
  std::filesystem::path FFichier;
  std::unique_ptr<TEtat> FEtat;
};

}  // namespace korvo
