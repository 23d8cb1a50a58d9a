// A tree of declared web files for the tests: files and declarations kept as built-in resources of an instance
// (laid over the program's table) and written below a temporary base folder for disk mode. In a declaration's
// text, CRC="@" is replaced by the keyed checksum of the file (nom) or declaration (declaration) it names.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "http/OptionsCommunProduitsFichiersInternet.h"
#include "http/RessourcesWeb.h"
#include "http/offuscation/NomsRessourcesWeb.h"
#include "http/offuscation/ProtectionCRCFichierRessource.h"

namespace korvo::tests {

class TArbreWebEssai {
 public:
  explicit TArbreWebEssai(std::string instance = "Essai") : FInstance(std::move(instance)) {
    ReinitialiserOptionsCommunProduitsFichiersInternet();
    ReinitialiserOptionsLibrairies();
  }
  ~TArbreWebEssai() {
    TRessourcesWeb::ReinitialiserRessourcesEssai();
    ReinitialiserOptionsCommunProduitsFichiersInternet();
    ReinitialiserOptionsLibrairies();
  }
  TArbreWebEssai(const TArbreWebEssai&) = delete;
  TArbreWebEssai& operator=(const TArbreWebEssai&) = delete;

  // A file below wwwroot ("\" separators).
  void Fichier(const std::string& chemin, const std::string& contenu) { FFichiers[chemin] = contenu; }
  // A file declaration; its files must be given before.
  void Declaration(const std::string& chemin, const std::string& xml) {
    FFichiers[chemin] = Sceller(xml, std::regex(R"re(<nom([^>]*) CRC="@"([^>]*)>([^<]*)</nom>)re"));
  }
  // The main declaration (below wwwroot) naming the file declarations given before.
  void Principale(const std::string& chemin, const std::string& xml) {
    FPrincipale = "wwwroot\\" + chemin;
    FFichiers[FPrincipale] =
        Sceller(xml, std::regex(R"re(<declaration([^>]*) CRC="@"([^>]*)>([^<]*)</declaration>)re"));
  }
  std::string Crc(const std::string& chemin) const {
    const std::string& contenu = FFichiers.at(chemin);
    return TProtectionCRCFichierRessource::CalculerCRC32ProtegeOctets(contenu.data(), contenu.size());
  }
  std::string& Contenu(const std::string& chemin) { return FFichiers.at(chemin); }

  // Lays the files over the program's resources (the built-in ones hidden) and writes them below the base folder.
  void Installer() {
    std::map<std::string, std::vector<uint8_t>, std::less<>> ressources;
    for (const auto& [chemin, contenu] : FFichiers) {
      ressources[NomRessourceWeb(FInstance, chemin)] = std::vector<uint8_t>(contenu.begin(), contenu.end());
      std::string local = chemin;
      for (char& c : local)
        if (c == '\\') c = '/';
      const std::filesystem::path fichier = chemin.starts_with("wwwroot\\") ? FBase / local : FBase / "wwwroot" / local;
      std::filesystem::create_directories(fichier.parent_path());
      std::ofstream(fichier, std::ios::binary) << contenu;
    }
    TRessourcesWeb::DefinirRessourcesEssai(std::move(ressources), true);
  }

  std::string Base() const { return FBase.Chemin().string(); }
  const std::string& Instance() const { return FInstance; }

 private:
  // Replaces CRC="@" of each match by the checksum of the file its text names (left as "@" when unknown).
  std::string Sceller(const std::string& xml, const std::regex& motif) {
    std::string resultat;
    auto debut = xml.cbegin();
    for (std::sregex_iterator it(xml.begin(), xml.end(), motif), fin; it != fin; ++it) {
      const std::smatch& m = *it;
      resultat.append(debut, m[0].first);
      const std::string nom = DecoderNomFichierDeclare(m[3].str());
      const std::string crc = FFichiers.contains(nom) ? Crc(nom) : "@";
      const bool estNom = m[0].str().starts_with("<nom");
      const std::string balise = estNom ? "nom" : "declaration";
      resultat +=
          "<" + balise + m[1].str() + " CRC=\"" + crc + "\"" + m[2].str() + ">" + m[3].str() + "</" + balise + ">";
      debut = m[0].second;
    }
    resultat.append(debut, xml.cend());
    return resultat;
  }

  std::string FInstance;
  std::string FPrincipale;
  std::map<std::string, std::string> FFichiers;
  DossierTemporaire FBase;
};

}  // namespace korvo::tests
