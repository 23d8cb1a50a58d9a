// TNetBase: the files of a base put into a zip, the path of its automatic iCalendar export settings, and the
// cursors of its tables kept and restored.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "bases/NetBase.h"
#include "bases/NetXi.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

// The file the entry stands for, when it is a regular file that stays inside the folder (a symbolic link is
// followed only to a file of the same folder tree).
bool FichierDansDossier(const fs::directory_entry& entree, const fs::path& racine) {
  std::error_code ec;
  if (!entree.is_symlink(ec)) return entree.is_regular_file(ec);
  const fs::path cible = fs::canonical(entree.path(), ec);
  if (ec || !fs::is_regular_file(cible, ec)) return false;
  const auto [fin, _] = std::mismatch(racine.begin(), racine.end(), cible.begin(), cible.end());
  return fin == racine.end();
}

// Every entry of the folder, sorted by name (the archive's order does not depend on the file system).
std::vector<fs::directory_entry> Entrees(const fs::path& dossier) {
  std::vector<fs::directory_entry> entrees;
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) entrees.push_back(*it);
  std::sort(entrees.begin(), entrees.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
  return entrees;
}

// The base's folder files (and the users' files), each handed to `ajouter` with its name in the archive;
// `propre` is skipped (the loaded base's own file, given otherwise).
bool AjouterFichiers(const std::string& fichierBase, bool avecUtilisateurs,
                     const std::vector<std::string>& extensionsIgnorees, const fs::path& propre,
                     const std::function<bool(const fs::path&, const std::string&)>& ajouter) {
  std::error_code ec;
  const fs::path base = fs::absolute(fichierBase, ec);
  const fs::path racine = fs::canonical(base.parent_path(), ec);
  if (ec) throw Exception(ec.message());
  const std::string nom = base.stem().string();
  bool reussi = true;
  for (const fs::directory_entry& entree : Entrees(racine)) {
    const fs::path chemin = entree.path();
    if (chemin.stem().string() != nom || !FichierDansDossier(entree, racine)) continue;
    const std::string extension = chemin.extension().string();
    if (std::any_of(extensionsIgnorees.begin(), extensionsIgnorees.end(),
                    [&](const std::string& e) { return EgalesSansCasseAscii(e, extension); }))
      continue;
    if (!propre.empty() && chemin.filename() == propre.filename()) continue;
    reussi = ajouter(chemin, chemin.filename().string()) && reussi;
  }
  if (!avecUtilisateurs) return reussi;
  const std::string associe = TNetBase::RepertoireAssocie((racine / base.filename()).string());
  if (associe.empty()) return reussi;
  const fs::path utilisateurs = fs::path(associe) / "UTILISATEURS";
  const fs::path reel = fs::canonical(utilisateurs, ec);
  if (ec || !fs::is_directory(reel, ec)) return reussi;
  const auto [fin, _] = std::mismatch(racine.begin(), racine.end(), reel.begin(), reel.end());
  if (fin != racine.end()) return reussi;
  for (const fs::directory_entry& entree : Entrees(utilisateurs)) {
    if (!FichierDansDossier(entree, racine)) continue;
    const std::string dansArchive =
        (fs::path(associe).filename() / "UTILISATEURS" / entree.path().filename()).generic_string();
    reussi = ajouter(entree.path(), dansArchive) && reussi;
  }
  return reussi;
}

}  // namespace

bool TNetBase::AjouterFichiersBase(const std::string& fichierBase, TCompresseurZip* compresseur, bool avecUtilisateurs,
                                   const std::vector<std::string>& extensionsIgnorees) {
  try {
    return AjouterFichiers(fichierBase, avecUtilisateurs, extensionsIgnorees, {},
                           [&](const fs::path& chemin, const std::string& nom) {
                             return compresseur->AjouterFichier(chemin.string(), nom);
                           });
  } catch (const EExceptionNet&) {
    throw;
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionNet>(e.what());
  }
}

bool TNetBase::AjouterFichiersBaseChargee(TCompresseurZip* compresseur, bool avecUtilisateurs,
                                          const std::vector<std::string>& extensionsIgnorees) {
  try {
    const fs::path propre = GetChemin();
    bool reussi = true;
    // The open file is read through its handle (it is held locked); a closed one is added from the disk.
    if (TFichierReseau* ouvert = FFichier->GetFichierOuvert()) {
      TMemoryStream flux;
      ouvert->LireDans(flux);
      flux.SetPosition(0);
      if (!compresseur->AjouterFichierDepuisStream(&flux, propre.filename().string()))
        reussi = compresseur->AjouterFichier(propre.string(), propre.filename().string());
    } else {
      reussi = compresseur->AjouterFichier(propre.string(), propre.filename().string());
    }
    return AjouterFichiers(GetChemin(), avecUtilisateurs, extensionsIgnorees, propre,
                           [&](const fs::path& chemin, const std::string& nom) {
                             return compresseur->AjouterFichier(chemin.string(), nom);
                           }) &&
           reussi;
  } catch (const EExceptionNet&) {
    throw;
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionNet>(e.what());
  }
}

std::string TNetBase::CheminParametresExportIcal(bool preparer) const {
  if (GetChemin().empty()) return {};
  const fs::path chemin = fs::path(GetChemin()).replace_extension() / "ICAL" / "ExportAutoIcal.xml";
  if (preparer) {
    std::error_code ec;
    fs::create_directories(chemin.parent_path(), ec);
  }
  return chemin.string();
}

void TNetBase::SauverCurseurs() {
  for (const auto& donnee : FNetDonnees)
    if (auto* table = dynamic_cast<TNetXi*>(donnee.get())) table->SauverCurseur();
}

void TNetBase::RestaurerCurseurs(int32_t /*niveau: a tracing level, nothing reads it*/) {
  for (const auto& donnee : FNetDonnees)
    if (auto* table = dynamic_cast<TNetXi*>(donnee.get())) table->RestaurerCurseur();
}

}  // namespace korvo
