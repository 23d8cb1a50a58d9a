#include "bases/GestionnaireRepertoire.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <algorithm>
#include <filesystem>

#include <optional>
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {
std::string SansSeparateurFinal(std::string chemin) {
  while (chemin.size() > 1 && (chemin.back() == '/' || chemin.back() == '\\')) chemin.pop_back();
  return chemin;
}

// The rest of `chemin` under `dossier` ("" when equal), or nothing when it is not under it.
std::optional<std::string> Reste(const std::string& dossier, const std::string& chemin) {
  if (dossier.empty()) return std::nullopt;
  const fs::path d = fs::path(dossier).lexically_normal();
  const fs::path c = fs::path(chemin).lexically_normal();
  const fs::path rel = c.lexically_relative(d);
  if (rel.empty()) return std::nullopt;
  if (rel == ".") return std::string();
  if (*rel.begin() == "..") return std::nullopt;
  return rel.generic_string();
}

}  // namespace

TGestionnaireRepertoire::TGestionnaireRepertoire(IPersistanceParametresApplicatif* parametres,
                                                 std::string extensionBase, std::vector<std::string> extensionsIgnorees)
    : TObjetInterfacable(true),
      FParametres(parametres),
      FExtensionBase(std::move(extensionBase)),
      FExtensionsIgnorees(std::move(extensionsIgnorees)) {
  Charger();
}

void TGestionnaireRepertoire::Charger() {
  if (!FParametres) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisModele = false;
  if (!FParametres->LireSectionParametres(ElementRepertoires, section, version, depuisModele)) return;
  for (TNoeudXml n = section.PremierEnfant(); n; n = n.Suivant()) {
    if (!n.EstElement() || n.Nom() != ElementRepertoire) continue;
    const std::string cle = LireTexteNoeudParDefaut(n, "CODE", "");
    const std::string chemin = LireTexteNoeudParDefaut(n, "CHEMIN", "");
    if (cle.empty() || chemin.empty()) continue;
    FEntrees[cle] = {LireTexteNoeudParDefaut(n, "CATEGORIE", ""), SansSeparateurFinal(chemin)};
  }
}

void TGestionnaireRepertoire::Sauver() {
  if (!FParametres) return;
  TNoeudXml section;
  FParametres->EcrireSectionParametres(ElementRepertoires, 0, section, true);
  for (const auto& [cle, entree] : FEntrees) {
    TNoeudXml noeud = AjouterNoeudTexte(section, ElementRepertoire, "");
    AjouterNoeudTexte(noeud, "CODE", cle);
    AjouterNoeudTexte(noeud, "CATEGORIE", entree.Categorie);
    AjouterNoeudTexte(noeud, "CHEMIN", entree.Chemin);
  }
  // A folder kept in memory but not in the settings file would be lost at the next start: the caller is told.
  if (!FParametres->EnregistrerParametres()) {
    JournaliserEchec("Application", "Enregistrement des répertoires", "le fichier des paramètres n'est pas écrit");
    throw Exception("Enregistrement des répertoires impossible : le fichier des paramètres n'est pas écrit");
  }
}

void TGestionnaireRepertoire::DefinirRepertoire(const std::string& cle, const std::string& categorie,
                                                bool sansSauvegarde, const std::string& chemin) {
  if (cle.empty()) return;
  FEntrees[cle] = {categorie, SansSeparateurFinal(chemin)};
  if (!sansSauvegarde) Sauver();
}

void TGestionnaireRepertoire::SupprimerRepertoire(const std::string& cle, bool sansSauvegarde) {
  if (FEntrees.erase(cle) && !sansSauvegarde) Sauver();
}

std::string TGestionnaireRepertoire::GetRepertoire(const std::string& cle) {
  auto it = FEntrees.find(cle);
  return it == FEntrees.end() ? std::string() : it->second.Chemin;
}

std::string TGestionnaireRepertoire::PremierRepertoireCategorie(const std::string& categorie) {
  for (const auto& [cle, entree] : FEntrees)
    if (entree.Categorie == categorie) return entree.Chemin;
  return {};
}

std::string TGestionnaireRepertoire::CleDuChemin(const std::string& chemin) {
  std::string meilleure;
  size_t longueur = 0;
  for (const auto& [cle, entree] : FEntrees)
    if (Reste(entree.Chemin, chemin) && entree.Chemin.size() >= longueur) {
      meilleure = cle;
      longueur = entree.Chemin.size();
    }
  return meilleure;
}

std::string TGestionnaireRepertoire::CheminAbsoluVersRelatif(const std::string& chemin) {
  const std::string cle = CleDuChemin(chemin);
  if (cle.empty()) return chemin;
  const std::string reste = *Reste(FEntrees[cle].Chemin, chemin);
  return "%" + cle + "%" + (reste.empty() ? std::string() : "/" + reste);
}

std::string TGestionnaireRepertoire::CheminRelatifVersAbsolu(const std::string& chemin) {
  if (chemin.size() < 2 || chemin[0] != '%') return chemin;
  const size_t fin = chemin.find('%', 1);
  if (fin == std::string::npos) return chemin;
  auto it = FEntrees.find(chemin.substr(1, fin - 1));
  if (it == FEntrees.end()) return chemin;
  std::string reste = chemin.substr(fin + 1);
  std::replace(reste.begin(), reste.end(), '\\', '/');
  while (!reste.empty() && reste.front() == '/') reste.erase(0, 1);
  if (reste.empty()) return it->second.Chemin;
  const fs::path complet = (fs::path(it->second.Chemin) / reste).lexically_normal();
  // The rest stays inside its folder.
  if (!Reste(it->second.Chemin, complet.string())) return {};
  return complet.string();
}

std::string TGestionnaireRepertoire::ListeBasesXML(const std::vector<std::string>& categories) {
  TDocumentXml document;
  TNoeudXml racine = document.CreerElement("BASES");
  document.SetRacine(racine);
  const auto estBase = [this](const fs::path& f) {
    const std::string ext = f.extension().string();
    return EgalesSansCasseAscii(ext, FExtensionBase) &&
           std::none_of(FExtensionsIgnorees.begin(), FExtensionsIgnorees.end(),
                        [&](const std::string& e) { return EgalesSansCasseAscii(e, ext); });
  };
  for (const auto& [cle, entree] : FEntrees) {
    if (std::find(categories.begin(), categories.end(), entree.Categorie) == categories.end()) continue;
    // The bases of the folder and of its sub-folders one level down (uploads and set-aside bases lie in dated
    // ones), a sub-folder that is itself a managed folder left to its own entry.
    std::vector<fs::path> relatifs;
    std::error_code ec;
    for (fs::directory_iterator it(entree.Chemin, ec), fin; !ec && it != fin; it.increment(ec)) {
      std::error_code e;
      if (it->is_regular_file(e)) {
        if (estBase(it->path())) relatifs.push_back(it->path().filename());
        continue;
      }
      if (it->is_symlink(e) || !it->is_directory(e) || CleDuChemin(it->path().string()) != cle) continue;
      for (fs::directory_iterator sous(it->path(), e), finSous; !e && sous != finSous; sous.increment(e)) {
        std::error_code es;
        if (sous->is_regular_file(es) && estBase(sous->path()))
          relatifs.push_back(it->path().filename() / sous->path().filename());
      }
    }
    std::sort(relatifs.begin(), relatifs.end());
    for (const fs::path& r : relatifs) {
      TNoeudXml base = racine.AjouterEnfant(document.CreerElement("BASE"));
      base.SetAttribut("CODE", cle);
      base.SetAttribut("CATEGORIE", entree.Categorie);
      base.SetAttribut("CHEMIN", (fs::path(entree.Chemin) / r).string());
      base.SetAttribut("NOM", r.filename().string());
      base.SetAttribut("RELATIF", r.generic_string());
    }
  }
  return racine.Xml();
}

}  // namespace korvo
