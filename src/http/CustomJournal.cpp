#include "http/CustomJournal.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

// Journals by name; the registry does not own them (their owners and counted references do).
std::unordered_map<std::string, TCustomJournal*>& Registre() {
  static std::unordered_map<std::string, TCustomJournal*> registre;
  return registre;
}

// The folder of the template path, with its final separator.
std::string DossierDe(const std::string& aChemin) {
  const size_t separateur = aChemin.find_last_of('/');
  return separateur == std::string::npos ? std::string() : aChemin.substr(0, separateur + 1);
}

// The extension of the template path, with its dot; a name that is only an extension (".log") is one.
std::string ExtensionDe(const std::string& aChemin) {
  const std::string nom = aChemin.substr(DossierDe(aChemin).size());
  const size_t point = nom.find_last_of('.');
  return point == std::string::npos ? std::string() : nom.substr(point);
}

// A name from outside (the console) may only name a file of the journal's folder.
bool EstNomCourtSur(const std::string& aNom) {
  return !aNom.empty() && aNom != "." && aNom != ".." &&
         aNom.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

TCustomJournal::TCustomJournal(std::string ANom, std::string AChemin, bool AActif, int32_t ATailleMaxMo,
                               bool AAdministrable, bool libererAZero)
    : TObjetInterfacable(libererAZero),
      FNom(std::move(ANom)),
      FChemin(TPath::VersLocal(AChemin)),
      FActif(AActif),
      FTailleMaxMo(ATailleMaxMo),
      FAdministrable(AAdministrable) {
  Registre()[FNom] = this;
}

TCustomJournal::~TCustomJournal() {
  auto& registre = Registre();
  const auto it = registre.find(FNom);
  if (it != registre.end() && it->second == this) registre.erase(it);
}

TCustomJournal* TCustomJournal::TrouverJournal(const std::string& ANom) {
  const auto& registre = Registre();
  const auto it = registre.find(ANom);
  return it == registre.end() ? nullptr : it->second;
}

void TCustomJournal::SetActif(bool aActif) { FActif = aActif; }

std::string TCustomJournal::GetEnteteFichier() { return {}; }

std::vector<std::string> TCustomJournal::GetListeFichiers() {
  std::set<std::string> noms;
  const std::string dossier = DossierDe(FChemin);
  const std::string extension = ExtensionDe(FChemin);
  std::error_code erreur;
  for (fs::directory_iterator it(dossier.empty() ? "." : dossier, erreur), fin; !erreur && it != fin;
       it.increment(erreur)) {
    if (it->is_directory(erreur)) continue;
    const std::string nom = it->path().filename().string();
    if (nom.size() > extension.size() && nom.ends_with(extension)) noms.insert(nom);
  }
  return {noms.begin(), noms.end()};
}

std::string TCustomJournal::GetCheminFichier(const std::string& aNomCourt) {
  if (!EstNomCourtSur(aNomCourt)) return {};
  return DossierDe(FChemin) + aNomCourt + ExtensionDe(FChemin);
}

std::string TCustomJournal::GetNomFichierCourant() { return FChemin; }

bool TCustomJournal::PurgerFichiers() {
  if (FTailleMaxMo <= 0) return false;
  const uint64_t plafond = static_cast<uint64_t>(FTailleMaxMo) * 1048576;
  const std::string dossier = DossierDe(FChemin);
  const std::vector<std::string> noms = GetListeFichiers();
  std::vector<uint64_t> tailles;
  uint64_t total = 0;
  std::error_code erreur;
  for (const std::string& nom : noms) {
    const uintmax_t taille = fs::file_size(dossier + nom, erreur);
    if (erreur) return false;
    tailles.push_back(taille);
    total += taille;
  }
  bool supprime = false;
  for (size_t i = 0; i < noms.size() && total > plafond; ++i) {
    if (!fs::remove(dossier + noms[i], erreur) || erreur) break;
    total -= tailles[i];
    supprime = true;
  }
  return supprime;
}

TRef<IFormatter> TCustomJournal::GetFormateur() {
  if (!FCacheFormateur) FCacheFormateur = std::make_unique<TCacheFormateurFichierTexte>(GetEnteteFichier());
  const std::string courant = GetNomFichierCourant();
  const std::string dossier = DossierDe(courant);
  std::error_code erreur;  // a folder that cannot be made fails at the file's creation, with its message
  if (!dossier.empty()) fs::create_directories(dossier, erreur);
  if (!fs::exists(courant, erreur)) PurgerFichiers();
  return FCacheFormateur->GetFormateur(courant);
}

void TCustomJournal::Ecrire(std::string_view aTexte) { GetFormateur()->EcrireString(aTexte); }

void TCustomJournal::Tracer(const std::string& aTexte) {
  if (FActif) EcrireEntree(aTexte);
}

void TCustomJournal::TracerFormat(TCustomJournal* aJournal, std::string_view aFormat,
                                  std::initializer_list<TArgFormat> aArgs) {
  if (aJournal) aJournal->Tracer(Format(aFormat, aArgs));
}

void TCustomJournal::SupprimerFichier(const std::string& aNomCourt) {
  const std::string chemin = GetCheminFichier(aNomCourt);
  if (chemin.empty()) return;
  if (FCacheFormateur && EgalesSansCasse(FCacheFormateur->NomFichier(), chemin)) FCacheFormateur.reset();
  std::error_code erreur;
  fs::remove(chemin, erreur);
}

}  // namespace korvo
