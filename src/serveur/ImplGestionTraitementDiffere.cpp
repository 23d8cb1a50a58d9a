#include "serveur/ImplGestionTraitementDiffere.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/ServicesApplication.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {

// Runs the handler; false when it raised.
bool Appeler(const TNotifyEventDiffere& gestionnaire, TObjet* sender) {
  try {
    gestionnaire(sender);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool TTraitementDiffereMenu::Executer() { return FElement && FElement->SurClic && Appeler(FElement->SurClic, FSender); }

TTraitementDiffereNotifyEvent::~TTraitementDiffereNotifyEvent() { LibererSender(); }

bool TTraitementDiffereNotifyEvent::Executer() {
  const TGardeSortie liberer([this] { LibererSender(); });
  return FSurNotification && Appeler(FSurNotification, FSender);
}

void TTraitementDiffereNotifyEvent::LibererSender() {
  if (!FLibererSender) return;
  FLibererSender = false;
  delete FSender;
  FSender = nullptr;
}

bool TServiceTraitementDiffere::Invoquer() { return FGestion->EtapeSuivante(); }

TGestionTraitementDiffere::TGestionTraitementDiffere()
    : TObjetInterfacable(true), FService(CreerRef<TServiceTraitementDiffere>(this)) {
  TServicesApplication::Ajouter(FService.get(), TServicesApplication::TypeGenreService::S_OnIdle,
                                TServicesApplication::TypePriorite::PS_1, true);
}

TGestionTraitementDiffere::~TGestionTraitementDiffere() { TServicesApplication::Enlever(FService.get()); }

void TGestionTraitementDiffere::EnregistrerMenus(TMenuCommandes& menus) { EnregistrerElements(menus.Elements); }

void TGestionTraitementDiffere::EnregistrerElements(const std::vector<std::unique_ptr<TElementMenu>>& elements) {
  try {
    for (const std::unique_ptr<TElementMenu>& element : elements) {
      AjouterMenu(element.get());
      EnregistrerElements(element->SousElements);
    }
  } catch (const std::exception& e) {
    IgnorerException(e, "menu de traitement différé : le reste de la branche n'est pas enregistré");
  }
}

void TGestionTraitementDiffere::AjouterMenu(TElementMenu* element) {
  if (!element) return;
  if (!FMenus.emplace(element->Nom, element).second)
    throw Exception(Format(ImplGestionTraitementDiffere_RS_MenuDejaEnregistre, {element->Nom}));
}

bool TGestionTraitementDiffere::AjouterNotification(TNotifyEventDiffere surNotification, TObjet* sender,
                                                    bool libererSender) {
  return Ajouter(TRef<ITraitementDiffere>(
      CreerRef<TTraitementDiffereNotifyEvent>(std::move(surNotification), sender, libererSender)));
}

bool TGestionTraitementDiffere::ExecuterMenu(const std::string& nom, TObjet* sender, bool immediatement) {
  auto it = FMenus.find(nom);
  if (it == FMenus.end()) return false;
  TElementMenu* element = it->second;
  if (!element->SurClic || !element->Active) return false;
  if (!sender) sender = element;
  if (immediatement) return Appeler(element->SurClic, sender);
  return Ajouter(TRef<ITraitementDiffere>(CreerRef<TTraitementDiffereMenu>(element, sender)));
}

bool TGestionTraitementDiffere::Ajouter(TRef<ITraitementDiffere> traitement) {
  plateforme::VerifierThreadPrincipal();
  if (traitement) FFile.push_back(std::move(traitement));
  return true;
}

bool TGestionTraitementDiffere::EtapeSuivante() {
  if (!FFile.empty() && FFile.front()->EstPret()) {
    TRef<ITraitementDiffere> traitement = std::move(FFile.front());
    FFile.pop_front();
    std::ignore = traitement->Executer();
  }
  return FFile.empty();
}

}  // namespace korvo
