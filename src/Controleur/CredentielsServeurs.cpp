#include "Controleur/CredentielsServeurs.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

std::string FormeGuidServeur(std::string_view texte) {
  TGUID guid;
  if (texte.size() < 32 || !TGUID::Essayer(texte, guid)) return {};
  return guid.EnChaine();
}

std::map<std::string, std::string> TCredentielsServeurs::Lire() const {
  std::map<std::string, std::string> entrees;
  std::ifstream f(FFichier);
  if (!f) {
    std::error_code e;
    if (!std::filesystem::exists(FFichier, e)) return entrees;
    throw Exception(Format(CredentielsServeurs_RS_FichierIllisible, {FFichier.string(), 0}));
  }
  std::string ligne;
  int32_t numero = 0;
  while (std::getline(f, ligne)) {
    ++numero;
    if (ligne.empty()) continue;
    std::istringstream champs(ligne);
    std::string guid, empreinte, reste;
    champs >> guid >> empreinte;
    TypeEmpreinteSha256 octets;
    if (FormeGuidServeur(guid) != guid || !TryHexaEnOctets(empreinte, octets.data(), octets.size()) ||
        (champs >> reste))
      throw Exception(Format(CredentielsServeurs_RS_FichierIllisible, {FFichier.string(), numero}));
    entrees[guid] = empreinte;
  }
  return entrees;
}

std::string TCredentielsServeurs::Emettre(std::string_view guid) {
  const std::string forme = FormeGuidServeur(guid);
  if (forme.empty()) throw Exception(Format(CredentielsServeurs_RS_GuidInvalide, {std::string(guid)}));
  std::array<uint8_t, 32> aleas{};
  size_t lus = 0;
  while (lus < aleas.size()) {
    const ssize_t n = getrandom(aleas.data() + lus, aleas.size() - lus, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw Exception(Format(CredentielsServeurs_RS_EcritureImpossible, {FFichier.string(), "getrandom"}));
    }
    lus += static_cast<size_t>(n);
  }
  const std::string credentiel = OctetsEnHexa(aleas.data(), aleas.size());
  std::map<std::string, std::string> entrees = Lire();
  entrees[forme] = EmpreinteSha256EnHexa(CalculerEmpreinteSha256Texte(credentiel));
  std::string texte;
  for (const auto& [g, e] : entrees) texte += g + " " + e + "\n";
  std::string erreur;
  if (!plateforme::RemplacerFichierAtomique(FFichier, texte, &erreur))
    throw Exception(Format(CredentielsServeurs_RS_EcritureImpossible, {FFichier.string(), erreur}));
  return credentiel;
}

bool TCredentielsServeurs::Verifier(std::string_view guid, std::string_view credentiel) const {
  const std::string forme = FormeGuidServeur(guid);
  if (forme.empty()) return false;
  std::map<std::string, std::string> entrees;
  try {
    entrees = Lire();
  } catch (const Exception&) {
    JournaliserExceptionCourante("Controleur", "Lecture des jetons des serveurs", TGraviteEchec::Anomalie);
    return false;
  }
  const auto it = entrees.find(forme);
  if (it == entrees.end()) return false;
  TypeEmpreinteSha256 attendue;
  if (!TryHexaEnOctets(it->second, attendue.data(), attendue.size())) return false;
  return EmpreintesSha256Egales(attendue, CalculerEmpreinteSha256Texte(credentiel));
}

}  // namespace korvo
