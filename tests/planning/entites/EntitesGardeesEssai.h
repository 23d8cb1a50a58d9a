// What the guarded entity services' tests share: an entity service S over the in-process service base, registered in
// the base's proxy list with the modification guard of remote calls over the standard test users, whose Distant runs a
// call through the argument bytes as one of them ("consult" may not modify, "modif" may) and answers the text of the
// result it raises.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BaseServicesEssai.h"
#include "ClientOctetsEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "SourceUtilisateursEssai.h"
#include "planning/services/GardeAppelsDistants.h"

namespace korvo::tests {

inline constexpr uint32_t kIdentConsultation = 102;
inline constexpr uint32_t kIdentModification = 104;

template <class S>
struct TEntiteGardeeEssai : TBaseServicesEssai {
  TEntiteGardeeEssai() {
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       static_cast<IGestionUtilisateurConnecte*>(Connecte.get()));
  }
  ~TEntiteGardeeEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste.Vider();
  }
  // The call made by the client of interface I as the user of that identifier.
  template <class I, class F>
  std::string Distant(uint32_t AIdentUtilisateur, F&& AAppel) {
    TypeContexteUtilisateurConnecte c;
    c.IdentConnexion = 1;
    c.IdentUtilisateur = AIdentUtilisateur;
    Connecte->SetContexte(c);
    TRef<I> client = ClientOctets<I>(&Liste);
    return TexteRefus(*Xi, [&] { std::forward<F>(AAppel)(*client); });
  }

  TRef<TSourceUtilisateursEssai> Source{TSourceUtilisateursEssai::Standard()};
  TRef<TGestionUtilisateurConnecte> Connecte{CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(Source))};
  TRef<S> Service{TServiceInvocable::CreerService<S>(
      &Liste, nullptr, Xi.get(),
      TRef<TGardeAppelsDistants>(CreerRef<TGardeAppelsDistants>(TRef<ISourceUtilisateurs>(Source), true)))};
};

}  // namespace korvo::tests
