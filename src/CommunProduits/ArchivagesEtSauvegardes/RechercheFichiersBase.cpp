#include "CommunProduits/ArchivagesEtSauvegardes/RechercheFichiersBase.h"

#include <fnmatch.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "serialisation/ConversionsTextes.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtensionsBase[] = {".zek", ".sauv", ".bak", ".arch.zip"};

TDateTime DateFichier(const fs::file_time_type& AHeure) {
  const auto systeme = std::chrono::file_clock::to_sys(AHeure);
  const time_t t = std::chrono::system_clock::to_time_t(systeme);
  struct tm local {};
  localtime_r(&t, &local);
  TDateTime date;
  EssayerEncoderDateHeure(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec, 0, date);
  return date;
}

}  // namespace

std::string MotifsParDefautRecherche() {
  std::string motifs;
  for (const char* extension : kExtensionsBase) motifs += (motifs.empty() ? "*" : ";*") + std::string(extension);
  return motifs;
}

std::vector<std::string> DecouperMotifs(const std::string& ATexte) {
  std::vector<std::string> motifs;
  std::string courant;
  bool guillemets = false;
  auto finir = [&] {
    if (courant.empty()) return;
    if (courant.find('.') == std::string::npos && courant.find('*') == std::string::npos) courant += "*.*";
    motifs.push_back(courant);
    courant.clear();
  };
  for (const char c : ATexte) {
    if (c == '"')
      guillemets = !guillemets;
    else if (!guillemets && (c == ';' || c == ' ' || c == '\t'))
      finir();
    else
      courant += c;
  }
  finir();
  return motifs;
}

bool CorrespondAuxMotifs(const std::string& ANom, const std::vector<std::string>& AMotifs) {
  for (const std::string& motif : AMotifs)
    if (::fnmatch(motif.c_str(), ANom.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0) return true;
  return false;
}

std::string NormaliserDossier(const std::string& ADossier) {
  std::string resultat;
  size_t debut = 0;
  while (debut <= ADossier.size()) {
    const size_t fin = std::min(ADossier.find('/', debut), ADossier.size());
    if (fin > debut) resultat += "/" + ADossier.substr(debut, fin - debut);
    debut = fin + 1;
  }
  if (!ADossier.empty() && ADossier.front() != '/') return resultat.substr(1);
  return resultat.empty() ? std::string("/") : resultat;
}

std::string TexteTaille(int64_t ATaille, bool AApresTri) {
  if (ATaille < 1024) return std::to_string(ATaille);
  return std::to_string(ATaille / 1024 + 1) + (AApresTri ? " Ko" : "Ko");
}

bool CheminBaseOuvrable(const std::string& AChemin) {
  std::string minuscules = AChemin;
  MettreEnMinusculesAscii(minuscules);
  return std::any_of(std::begin(kExtensionsBase), std::end(kExtensionsBase),
                     [&](const char* e) { return minuscules.find(e) != std::string::npos; });
}

bool ExtensionZipExacte(const std::string& AChemin) { return fs::path(AChemin).extension() == ".zip"; }

bool SupprimerFichierTrouve(const std::string& AChemin, const std::vector<std::string>& AMotifs) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(AChemin, ec))) return false;
  if (!CorrespondAuxMotifs(fs::path(AChemin).filename().string(), AMotifs)) return false;
  return fs::remove(AChemin, ec) && !ec;
}

std::vector<size_t> TXiLigne::Ordre(TypeOrdreLigne AOrdre) const {
  std::vector<size_t> ordre(FLignes.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  auto avant = [this, AOrdre](size_t a, size_t b) {
    const TypeLigne& x = FLignes[a];
    const TypeLigne& y = FLignes[b];
    switch (AOrdre) {
      case TypeOrdreLigne::Nom:
        return ComparerTextesLocale(x.Nom, y.Nom, true) < 0;
      case TypeOrdreLigne::Dossier:
        return ComparerTextesLocale(x.Dossier, y.Dossier, true) < 0;
      case TypeOrdreLigne::Taille:
        return x.Taille < y.Taille;
      case TypeOrdreLigne::DateModif:
        return x.DateModif < y.DateModif;
    }
    return false;
  };
  std::stable_sort(ordre.begin(), ordre.end(), avant);
  return ordre;
}

TRechercheFichiersBase::TRechercheFichiersBase(std::string ARacine, std::vector<std::string> AMotifs)
    : FRacine(std::move(ARacine)), FMotifs(std::move(AMotifs)) {}

bool TRechercheFichiersBase::Etape() {
  FPremiereNouvelle = FResultats.Nombre();
  if (FArret) return false;
  if (!FRacineFaite) {
    FRacineFaite = true;
    Parcourir(FRacine);
    return !Terminee();
  }
  if (FEnCours.empty()) FEnCours.swap(FSuivants);
  if (FEnCours.empty()) return false;
  const std::string dossier = FEnCours.front();
  FEnCours.pop_front();
  Parcourir(dossier);
  return !Terminee();
}

void TRechercheFichiersBase::Parcourir(const std::string& ADossier) {
  std::error_code ec;
  fs::directory_iterator it(ADossier, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::directory_entry& entree = *it;
    std::error_code ecEntree;
    const fs::file_status statut = entree.symlink_status(ecEntree);
    if (ecEntree || fs::is_symlink(statut)) continue;
    if (fs::is_directory(statut)) {
      FSuivants.push_back(entree.path().string());
      continue;
    }
    if (!fs::is_regular_file(statut)) continue;
    const std::string nom = entree.path().filename().string();
    if (FMotifs.empty() || !CorrespondAuxMotifs(nom, FMotifs)) continue;
    TypeLigne ligne;
    ligne.Nom = nom;
    ligne.Dossier = NormaliserDossier(ADossier);
    ligne.Taille = static_cast<int64_t>(entree.file_size(ecEntree));
    ligne.DateModif = DateFichier(entree.last_write_time(ecEntree));
    FResultats.Ajouter(std::move(ligne));
    ++FNombreFichiers;
  }
  ++FNombreDossiers;
}

std::string TRechercheFichiersBase::TexteStatut() const {
  return std::to_string(FNombreFichiers) + " " + LireChaine(RechercheFichiersBase_RS_FichiersTrouvesSur) + " " +
         std::to_string(FNombreDossiers) + " " +
         LireChaine(FArret ? RechercheFichiersBase_RS_DossiersParcourusStoppee
                           : RechercheFichiersBase_RS_DossiersParcourus);
}

}  // namespace korvo
