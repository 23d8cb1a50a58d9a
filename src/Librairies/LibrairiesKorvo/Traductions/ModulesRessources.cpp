#include "Librairies/LibrairiesKorvo/Traductions/ModulesRessources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

namespace {

struct TModules {
  std::mutex Verrou;
  std::map<TypeHandleModule, std::string> Donnees;
  TypeHandleModule Prochain = ModuleExecutable + 1;
  TypeHandleModule Courant = ModuleExecutable;
};

TModules& Modules() {
  static TModules modules;
  return modules;
}

}  // namespace

bool EstDocumentTraductions(std::string_view texte) {
  try {
    const auto document = TDocumentXml::Charger(texte);
    return !document->Noeud().Selectionner("//*[@cle]").empty();
  } catch (...) {
    return false;
  }
}

bool EstModuleTraductionsValide(std::string_view texte) {
  if (texte.size() > TailleModuleMaximum) return false;
  try {
    const auto document = TDocumentXml::Charger(texte);
    const auto entrees = document->Noeud().Selectionner("//*[@cle]");
    if (entrees.empty() || entrees.size() > NombreEntreesModuleMaximum) return false;
    for (const TNoeudXml& entree : entrees) {
      const std::string cle = entree.Attribut("cle").value_or("");
      if (cle.empty() || cle.size() > LongueurCleModuleMaximum) return false;
      if (entree.Texte().size() > LongueurTexteModuleMaximum) return false;
    }
    return true;
  } catch (const Exception&) {
    return false;
  }
}

TypeHandleModule ChargerModuleDonnees(const std::string& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier) return 0;
  // Read in pieces, and only up to one byte past the bound, which is enough to refuse the file.
  std::string texte;
  char tampon[65536];
  while (texte.size() <= TailleModuleMaximum && fichier.read(tampon, sizeof tampon).gcount() > 0)
    texte.append(tampon, static_cast<size_t>(fichier.gcount()));
  if (!EstModuleTraductionsValide(texte)) return 0;
  auto& modules = Modules();
  std::lock_guard verrou(modules.Verrou);
  const TypeHandleModule handle = modules.Prochain++;
  modules.Donnees.emplace(handle, std::move(texte));
  return handle;
}

void LibererModuleDonnees(TypeHandleModule AModule) {
  auto& modules = Modules();
  std::lock_guard verrou(modules.Verrou);
  modules.Donnees.erase(AModule);
}

std::string DonneesChainesModule(TypeHandleModule AModule) {
  auto& modules = Modules();
  std::lock_guard verrou(modules.Verrou);
  const auto it = modules.Donnees.find(AModule);
  return it == modules.Donnees.end() ? std::string() : it->second;
}

TypeHandleModule ModuleRessourcesCourant() {
  auto& modules = Modules();
  std::lock_guard verrou(modules.Verrou);
  return modules.Courant;
}

void AttacherModuleRessources(TypeHandleModule AModule) {
  auto& modules = Modules();
  std::lock_guard verrou(modules.Verrou);
  if (modules.Courant != AModule && modules.Courant != ModuleExecutable) modules.Donnees.erase(modules.Courant);
  modules.Courant = AModule;
}

size_t NombreModulesDonnees() {
  auto& modules = Modules();
  std::lock_guard verrou(modules.Verrou);
  return modules.Donnees.size();
}

}  // namespace korvo
