// clientessai's copy of the served base (--copie-base): downloaded after the login (only what changed travels when the
// copy's file holds an earlier download and the server can tell), kept in that file, read into a planning base of its
// own against which the server's broadcasts are replayed; its rooms are printed at once and each time they change.
// The broadcasts are numbered: those that arrive while the download runs are kept, and once the copy is read those
// its image does not hold are replayed; a broadcast that skips a number prints that the copy must be reloaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace korvo {

class IContexteSerialisation;
class IInterlocuteur;
class TBaseXiZK;
class TKvClientServeur;
class TNetBase;

class TCopieBaseClientEssai {
 public:
  // `fichier`: where the downloaded image is kept (empty: nowhere, the whole base is downloaded each time).
  // `pauseMs`: once the first bytes of the image came, the download waits that long, the loop running (a slow link,
  // with the broadcasts that come meanwhile).
  // `services`: once read, the copy gets the local services of a served base (TProxiesServicesLocauxZK): every
  // service interface is then known to this process (its generic proxy declared) with its article parameters, which
  // cross as the copy's articles' identifiers; made before the served base's proxies are filled, so that all are.
  explicit TCopieBaseClientEssai(std::filesystem::path fichier, int pauseMs = 0, bool services = false);
  // The client's broadcasts are no longer read against the copy.
  ~TCopieBaseClientEssai();
  TCopieBaseClientEssai(const TCopieBaseClientEssai&) = delete;
  TCopieBaseClientEssai& operator=(const TCopieBaseClientEssai&) = delete;

  // Downloads and reads the copy, then the client's broadcasts are replayed on it; prints
  // "BASE chargée \"<fichier>\" image=<octets> flux=<octets transférés> diffusion=<dernière diffusion de l'image>"
  // and the rooms, or the failure (false).
  bool Charger(IInterlocuteur* serveur, TKvClientServeur& client);
  // Prints "SALLES <n> : <nom> | <nom>..." (sorted) when the rooms changed since they were last printed, then
  // "DIFFUSIONS derniere=<n> rejouees=<n> ignorees=<n>" when the broadcasts replayed changed, and once
  // "DIFFUSIONS manquées : copie à recharger" when one was missed.
  void Suivre();
  // The copy once loaded (nil before), and the context that converts its article numbers to the server's
  // identifiers on the wire (for the calls of the client's services).
  TBaseXiZK* Base() const;
  // The copy's stored base once loaded (nil before).
  TNetBase* NetBase() const;
  // The served base's file name as the download gave it (empty before).
  const std::string& NomBase() const;
  // The copy's digest as the served base's test service computes its own (EmpreinteBaseServie).
  uint64_t Empreinte() const;
  IContexteSerialisation* Contexte() const;

 private:
  struct TEtat;
  std::filesystem::path FFichier;
  int FPauseMs;
  bool FServices;
  std::unique_ptr<TEtat> FEtat;
};

}  // namespace korvo
