#include "CommunProduits/ArchivagesEtSauvegardes/KvAbUnZipper.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

namespace korvo {

namespace fs = std::filesystem;

TSourceArchive TKvAbUnZipper::Source() const {
  TSourceArchive source;
  source.Fichier = FFichier;
  if (DepuisOctets) {
    source.Octets = FOctets.data();
    source.Taille = FOctets.size();
  }
  return source;
}

void TKvAbUnZipper::Ouvrir(const std::string& fichier) {
  Fermer();
  DepuisOctets = false;
  FOctets.clear();
  FFichier = fichier;
  ChargerRepertoire();
}

void TKvAbUnZipper::ChargerRepertoire() {
  std::vector<TEntreeArchiveConfinee> entrees;
  TLecteurArchiveConfinee lecteur(Source(), FLimites, true, true);
  while (const TEntreeArchiveConfinee* entree = lecteur.Suivante()) entrees.push_back(*entree);
  FEntrees = std::move(entrees);
  FMarques.assign(FEntrees.size(), false);
  FOuvert = true;
}

void TKvAbUnZipper::OuvrirDepuisFlux(TStream& flux) {
  Fermer();
  DepuisOctets = false;
  const int64_t taille = flux.GetSize();
  if (taille <= 0) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {std::string("ArchiveDepuisStream")}));
  if (static_cast<uint64_t>(taille) > FLimites.TailleMaxTotale)
    throw Exception(Format(ArchiveZipConfinee_RS_TropGrande, {std::to_string(FLimites.TailleMaxTotale)}));
  FOctets.resize(static_cast<size_t>(taille));
  flux.SetPosition(0);
  flux.ReadBuffer(FOctets.data(), taille);
  DepuisOctets = true;
  FFichier = "ArchiveDepuisStream";
  ChargerRepertoire();
}

TKvAbUnZipper::~TKvAbUnZipper() { Synchroniser(); }

void TKvAbUnZipper::Synchroniser() {
  std::vector<dev_t> faits;
  for (const std::string& dossier : FASynchroniser) {
    struct stat etat {};
    if (::stat(dossier.c_str(), &etat) == 0) {
      if (std::find(faits.begin(), faits.end(), etat.st_dev) != faits.end()) continue;
      faits.push_back(etat.st_dev);
    }
    if (Synchroniseur) Synchroniseur(dossier);
  }
  FASynchroniser.clear();
}

void TKvAbUnZipper::Fermer() {
  Synchroniser();
  FOuvert = false;
  FEntrees.clear();
  FMarques.clear();
}

void TKvAbUnZipper::EffacerMarques() { FMarques.assign(FEntrees.size(), false); }

bool TKvAbUnZipper::Correspond(const std::string& nom, const std::string& masque) {
  std::string m = masque;
  std::replace(m.begin(), m.end(), '\\', '/');
  // "*.*" is any name, with or without a dot.
  for (size_t p; (p = m.find("*.*")) != std::string::npos;) m.replace(p, 3, "*");
  std::string n = nom;
  std::replace(n.begin(), n.end(), '\\', '/');
  // Iterative wildcard match; "*" stops at "/".
  size_t i = 0, j = 0, etoile = std::string::npos, reprise = 0;
  while (i < n.size()) {
    if (j < m.size() && (m[j] == '?' ? n[i] != '/' : MinusculeAscii(m[j]) == MinusculeAscii(n[i])) && m[j] != '*') {
      ++i;
      ++j;
    } else if (j < m.size() && m[j] == '*') {
      etoile = j++;
      reprise = i;
    } else if (etoile != std::string::npos && n[reprise] != '/') {
      j = etoile + 1;
      i = ++reprise;
    } else {
      return false;
    }
  }
  while (j < m.size() && m[j] == '*') ++j;
  return j == m.size();
}

int32_t TKvAbUnZipper::MarquerEntrees(const std::string& masque) {
  if (!FOuvert) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {FFichier}));
  int32_t nombre = 0;
  for (size_t i = 0; i < FEntrees.size(); ++i)
    if (!FEntrees[i].Dossier && Correspond(FEntrees[i].Normalise, masque)) {
      if (!FMarques[i]) ++nombre;
      FMarques[i] = true;
    }
  return nombre;
}

std::vector<size_t> TKvAbUnZipper::Marquees() const {
  std::vector<size_t> marquees;
  for (size_t i = 0; i < FMarques.size(); ++i)
    if (FMarques[i]) marquees.push_back(i);
  return marquees;
}

std::string TKvAbUnZipper::ExtraireEnMemoire(size_t index) {
  if (!FOuvert || index >= FEntrees.size()) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {FFichier}));
  TLecteurArchiveConfinee lecteur(Source(), FLimites, true, true);
  for (size_t i = 0; lecteur.Suivante(); ++i)
    if (i == index) return lecteur.Lire();
  throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {FFichier}));
}

void TKvAbUnZipper::Extraire(const std::vector<std::pair<size_t, std::string>>& cibles, const std::string& dossier) {
  if (!FOuvert) throw Exception(Format(ArchiveZipConfinee_RS_Illisible, {FFichier}));
  if (cibles.empty()) return;
  std::multimap<size_t, std::string> parIndex(cibles.begin(), cibles.end());
  std::error_code ec;
  fs::create_directories(dossier, ec);
  TLecteurArchiveConfinee lecteur(Source(), FLimites, true, true);
  for (size_t i = 0; const TEntreeArchiveConfinee* entree = lecteur.Suivante(); ++i) {
    const auto [debut, fin] = parIndex.equal_range(i);
    if (debut == fin) continue;
    // One entry extracted once (its data is read once); a second target of the same entry is not expected.
    const std::string& cible = debut->second;
    if (SurAvantEntree) SurAvantEntree(entree->Nom);
    try {
      lecteur.ExtraireVers(dossier, cible, false);
    } catch (const std::exception&) {
      if (!SurEchecEntree) throw;
      SurEchecEntree(entree->Nom, dossier);
    }
  }
  if (std::find(FASynchroniser.begin(), FASynchroniser.end(), dossier) == FASynchroniser.end())
    FASynchroniser.push_back(dossier);
}

}  // namespace korvo
