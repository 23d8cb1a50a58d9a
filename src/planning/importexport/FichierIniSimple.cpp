#include "planning/importexport/FichierIniSimple.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"

namespace korvo {

namespace {

constexpr std::string_view kMarqueOrdre = "\xEF\xBB\xBF";

// A value is written on one line.
std::string SurUneLigne(std::string_view AValeur) {
  std::string v(AValeur);
  for (char& c : v)
    if (c == '\r' || c == '\n') c = ' ';
  return v;
}

}  // namespace

TFichierIniSimple::TFichierIniSimple(std::string AChemin) : FChemin(std::move(AChemin)) {
  std::error_code erreur;
  const auto taille = std::filesystem::file_size(FChemin, erreur);
  if (erreur) return;
  if (static_cast<int64_t>(taille) > TailleMaximum) {
    FTropGrand = true;
    return;
  }
  std::ifstream fichier(FChemin, std::ios::binary);
  std::string texte(static_cast<size_t>(taille), '\0');
  fichier.read(texte.data(), static_cast<std::streamsize>(texte.size()));
  texte.resize(static_cast<size_t>(fichier.gcount()));
  Analyser(texte);
}

void TFichierIniSimple::Analyser(std::string_view ATexte) {
  FLignes.clear();
  FMarqueOrdre = ATexte.starts_with(kMarqueOrdre);
  if (FMarqueOrdre) ATexte.remove_prefix(kMarqueOrdre.size());
  while (!ATexte.empty()) {
    const size_t fin = ATexte.find('\n');
    std::string_view ligne = ATexte.substr(0, fin);
    ATexte = fin == std::string_view::npos ? std::string_view() : ATexte.substr(fin + 1);
    TLigne l;
    const std::string r = Rogner(ligne);
    const size_t egal = r.find('=');
    if (r.size() >= 2 && r.front() == '[' && r.back() == ']') {
      l.EstSection = true;
      l.Section = std::string(Rogner(r.substr(1, r.size() - 2)));
    } else if (!r.empty() && r.front() != ';' && r.front() != '#' && egal != std::string_view::npos && egal > 0) {
      l.EstCle = true;
      l.Cle = std::string(Rogner(r.substr(0, egal)));
      l.Valeur = std::string(Rogner(r.substr(egal + 1)));
    } else {
      l.Brute = std::string(Rogner(ligne));
    }
    FLignes.push_back(std::move(l));
  }
}

std::string TFichierIniSimple::Lire(std::string_view ASection, std::string_view ACle, std::string_view ADefaut) const {
  bool dansSection = false;
  for (const TLigne& l : FLignes) {
    if (l.EstSection)
      dansSection = EgalesSansCasse(l.Section, ASection);
    else if (dansSection && l.EstCle && EgalesSansCasse(l.Cle, ACle))
      return l.Valeur;
  }
  return std::string(ADefaut);
}

bool TFichierIniSimple::Ecrire(std::string_view ASection, std::string_view ACle, std::string_view AValeur) {
  if (FTropGrand) return false;
  bool dansSection = false;
  size_t finSection = std::string::npos;
  bool fait = false;
  for (size_t i = 0; i < FLignes.size() && !fait; ++i) {
    TLigne& l = FLignes[i];
    if (l.EstSection) {
      if (dansSection) break;
      dansSection = EgalesSansCasse(l.Section, ASection);
      if (dansSection) finSection = i + 1;
    } else if (dansSection) {
      if (l.EstCle && EgalesSansCasse(l.Cle, ACle)) {
        l.Valeur = SurUneLigne(AValeur);
        fait = true;
      } else if (l.EstCle) {
        finSection = i + 1;
      }
    }
  }
  if (!fait) {
    TLigne cle;
    cle.EstCle = true;
    cle.Cle = std::string(ACle);
    cle.Valeur = SurUneLigne(AValeur);
    if (finSection == std::string::npos) {
      TLigne section;
      section.EstSection = true;
      section.Section = std::string(ASection);
      FLignes.push_back(std::move(section));
      FLignes.push_back(std::move(cle));
    } else {
      FLignes.insert(FLignes.begin() + static_cast<std::ptrdiff_t>(finSection), std::move(cle));
    }
  }
  return FChemin.empty() || RemplacerFichier(FChemin, Texte());
}

std::string TFichierIniSimple::Texte() const {
  // The mark is kept so that a first line which starts with another one reads back as it was.
  std::string texte(FMarqueOrdre ? kMarqueOrdre : std::string_view());
  for (const TLigne& l : FLignes) {
    if (l.EstSection)
      texte += "[" + l.Section + "]";
    else if (l.EstCle)
      texte += l.Cle + "=" + l.Valeur;
    else
      texte += l.Brute;
    texte += "\r\n";
  }
  return texte;
}

}  // namespace korvo
