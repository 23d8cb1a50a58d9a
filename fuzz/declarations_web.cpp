// Declarations of web files read from a memory tree: the input is the main declaration, optionally followed by a
// line "--" and a file declaration (stored as "f.xml"). CRC="@" stands for the right checksum of the named file
// (the file declaration, or one of the tree's two files), so that the walk reaches the files. Faults are tolerated
// (debug mode); a malformed input raises, never crashes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/OptionsCommunProduitsFichiersInternet.h"
#include "http/RessourcesWeb.h"
#include "http/offuscation/NomsRessourcesWeb.h"
#include "http/offuscation/ProtectionCRCFichierRessource.h"

namespace {

constexpr std::string_view kInstance = "Fuzz";

std::string Crc(std::string_view contenu) {
  return korvo::TProtectionCRCFichierRessource::CalculerCRC32ProtegeOctets(contenu.data(), contenu.size());
}

// Each CRC="@" followed (in the same element) by a known name gets that name's checksum.
std::string Sceller(std::string texte, const std::map<std::string, std::string>& fichiers) {
  size_t position = 0;
  while ((position = texte.find("CRC=\"@\"", position)) != std::string::npos) {
    const size_t fin = texte.find('<', position);
    const std::string_view suite =
        std::string_view(texte).substr(position, fin == std::string::npos ? std::string::npos : fin - position);
    std::string crc = "@";
    for (const auto& [nom, contenu] : fichiers)
      if (suite.find(">" + nom) != std::string_view::npos) crc = Crc(contenu);
    texte.replace(position + 5, 1, crc);
    position += 5;
  }
  return texte;
}

std::vector<uint8_t> Octets(std::string_view texte) { return {texte.begin(), texte.end()}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string_view entree(reinterpret_cast<const char*>(donnees), taille);
  const size_t separateur = entree.find("\n--\n");
  std::string principale(entree.substr(0, separateur));
  std::map<std::string, std::string> fichiers = {{"lib\\a.js", "var a = 1;"}, {"lib\\b.css", "b { }"}};
  if (separateur != std::string_view::npos)
    fichiers["f.xml"] = Sceller(std::string(entree.substr(separateur + 4)), fichiers);
  principale = Sceller(principale, fichiers);

  std::map<std::string, std::vector<uint8_t>, std::less<>> ressources;
  for (const auto& [nom, contenu] : fichiers) ressources[korvo::NomRessourceWeb(kInstance, nom)] = Octets(contenu);
  ressources[korvo::NomRessourceWeb(kInstance, "wwwroot\\Fuzz\\main.xml")] = Octets(principale);
  korvo::TRessourcesWeb::DefinirRessourcesEssai(std::move(ressources), true);
  korvo::ReinitialiserOptionsCommunProduitsFichiersInternet();
  korvo::OptionsLibrairies().debug = true;
  korvo::OptionsCommunProduitsFichiersInternet().ActiverStrictMode = taille % 2 == 1;
  try {
    korvo::TDeclarationFichiersHttp declaration("Fuzz\\main.xml", kInstance, "/nonexistent");
    for (uint32_t espace = 0; espace < 4; ++espace) {
      (void)declaration.ComposeCssEtScriptDEspace(espace, 1);
      (void)declaration.GetListeFichiersJs(espace);
    }
    std::vector<std::string> noms;
    for (const auto& [cle, fichier] : declaration.Fichiers()) noms.push_back(cle);
    for (const std::string& nom : noms) {
      (void)declaration.GetStreamFichier(nom, 0);
      (void)declaration.GetStringFichierEntier(nom);
    }
  } catch (const korvo::Exception&) {
  }
  return 0;
}
