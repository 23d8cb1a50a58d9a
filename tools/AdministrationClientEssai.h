// What clientessai does for the checks of a data server's administration: its options, the printing of the
// messages it receives (a broadcast with every field, a message to its connection, the exclusive-mode and lock
// notices), the windows it answers a capture with, the calls (connected users and their counts, a disconnection, the
// test service of administration), and the commands of a file run in order as its lines arrive (exclusive mode asked
// and given back, the test service's calls declared for exclusive mode, a reload, the locked clients).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace korvo {

class TCopieBaseClientEssai;
class IInterlocuteur;
class TKvClientServeur;

struct TOptionsAdministration {
  bool Ecouter = false;
  // Asks for exclusive mode (first of the calls).
  bool Exclusif = false;
  bool Utilisateurs = false;
  std::optional<uint32_t> Deconnecter;
  std::optional<std::pair<uint32_t, std::string>> MessageA;
  std::optional<std::tuple<uint8_t, uint32_t, std::string>> Diffuser;
  std::optional<uint32_t> Capturer;
  std::optional<std::pair<uint8_t, std::string>> Publier;
  bool Collecter = false;
  std::vector<std::string> Fenetres;
  // The commands file, read every 20 ms; one command a line:
  //   exclusif | liberer <0|1> (1: changes validated) | appel <0|4|8> | recharger | verrous | planning <appel>
  //   | empreinte-copie (the copy's digest: "COPIE empreinte=<16 hex digits>")
  std::string Commandes;
  // Identification: the process kind (TypeGenreProcess) and the published base asked for.
  std::optional<uint8_t> GenreProcess;
  bool BasePubliee = false;

  // Whether one of these options was given (received commands are then executed, not printed raw).
  bool Actif() const;
  bool AAppel() const;
};

// Reads the option at argv[i] with its value (i then on the value): 1 read, 0 not one of these, -1 a bad value.
int LireOptionAdministration(int argc, char** argv, int& i, TOptionsAdministration& options);
// The usage lines of these options.
const char* UsageAdministration();

class TClientAdministration {
 public:
  // Declares the classes, registers the printing message handlers, the windows and the answering interlocutor.
  TClientAdministration(const TOptionsAdministration& options, TKvClientServeur& client);
  ~TClientAdministration();
  TClientAdministration(const TClientAdministration&) = delete;
  TClientAdministration& operator=(const TClientAdministration&) = delete;

  // The calls asked, through the connection to the server; prints each result; answers 0, or 1 when one failed.
  // Then runs the commands file's lines as they arrive, each ended by "COMMANDE <n> finie".
  // `copie`: the copy of the base whose article numbers the commands' planning calls carry (nil: none).
  int Appeler(IInterlocuteur* serveur, const TCopieBaseClientEssai* copie = nullptr);

 private:
  struct TEtat;
  const TOptionsAdministration& FOptions;
  std::unique_ptr<TEtat> FEtat;
};

}  // namespace korvo
