// A real SMTP server for the mail tests: Debian's aiosmtpd run from the suite's donnees/serveur_smtp.py on
// 127.0.0.1, in a folder of the test where it writes its port, the commands it received and each message with its
// envelope.
#pragma once

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessusEnfant.h"

namespace korvo::tests {

class TServeurSmtpEssai {
 public:
  TServeurSmtpEssai(const std::filesystem::path& dossier, std::vector<std::string> options) : FDossier(dossier) {
    std::filesystem::create_directories(dossier);
    std::vector<std::string> arguments{std::string(KORVO_DOSSIER_TESTS) + "/donnees/serveur_smtp.py", "--dossier",
                                       dossier.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    FPid = LancerProgramme("/usr/bin/python3", arguments, dossier / "erreurs.txt");
    const auto fichierPort = dossier / "port";
    if (FPid != 0 && AttendreProgrammePret(
                         FPid, [&] { return std::filesystem::exists(fichierPort); }, std::chrono::seconds(30)))
      std::ifstream(fichierPort) >> FPort;
  }
  ~TServeurSmtpEssai() {
    if (FPid != 0) {
      ::kill(FPid, SIGTERM);
      AttendreEnfant(FPid, std::chrono::seconds(10));
    }
  }
  TServeurSmtpEssai(const TServeurSmtpEssai&) = delete;
  TServeurSmtpEssai& operator=(const TServeurSmtpEssai&) = delete;

  // 0 when the server did not start (its errors are in Erreurs()).
  uint16_t Port() const { return FPort; }
  std::string Erreurs() const { return Lire(FDossier / "erreurs.txt"); }
  std::string Commandes() const { return Lire(FDossier / "commandes.log"); }
  bool AMessage(int numero) const { return std::filesystem::exists(Fichier(numero, ".eml")); }
  std::string Message(int numero) const { return Lire(Fichier(numero, ".eml")); }
  // The sender then the recipients.
  std::vector<std::string> Enveloppe(int numero) const {
    std::vector<std::string> lignes;
    std::istringstream texte(Lire(Fichier(numero, ".env")));
    for (std::string l; std::getline(texte, l);) lignes.push_back(l);
    return lignes;
  }

 private:
  std::filesystem::path Fichier(int numero, const char* extension) const {
    return FDossier / ("message-" + std::to_string(numero) + extension);
  }
  static std::string Lire(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }

  std::filesystem::path FDossier;
  pid_t FPid = 0;
  uint16_t FPort = 0;
};

}  // namespace korvo::tests
