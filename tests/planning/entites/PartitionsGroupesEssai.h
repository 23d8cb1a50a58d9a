// What the partition and group service tests share: the resource fixture with the real partition and group services
// in the base's proxy list (in place of the partition double), both held to the modification guard of remote calls
// over the standard test users, and a digest of the tables they change.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "ClientOctetsEssai.h"
#include "EntitesGardeesEssai.h"
#include "RessourcesEssai.h"
#include "planning/entites/ImplServiceZK_Groupe.h"
#include "planning/entites/ImplServiceZK_Partition.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/RequetesRessources.h"

namespace korvo::tests {

struct TPartitionsGroupesEssai : TRessourcesVoisinsEssai {
  ~TPartitionsGroupesEssai() {
    if (ConnecteInscrit) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  }

  // The call made by the client of interface I as the user of that identifier (the connected user set from then).
  template <class I, class F>
  std::string Distant(uint32_t AIdentUtilisateur, F&& AAppel) {
    if (!ConnecteInscrit)
      TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                         static_cast<IGestionUtilisateurConnecte*>(Connecte.get()));
    ConnecteInscrit = true;
    TypeContexteUtilisateurConnecte c;
    c.IdentConnexion = 1;
    c.IdentUtilisateur = AIdentUtilisateur;
    Connecte->SetContexte(c);
    TRef<I> client = ClientOctets<I>(&Liste);
    return TexteRefus(*Xi, [&] { std::forward<F>(AAppel)(*client); });
  }
  // A class made by the resource service (with its unnamed partition).
  uint32_t NouvelleClasse(const std::string& ANom) { return Creer(korvo::Classe, ANom); }
  uint32_t PartitionNommee(uint32_t AClasse, const std::string& ANom) {
    return Xi->XiPartition->ChercherParClasseEtNom(AClasse, ANom);
  }
  std::vector<uint32_t> Composantes(uint32_t AGroupe) {
    return RequetesZK(*Xi)->Ressources->ListeComposantesDeGroupe(AGroupe);
  }
  // The resources, partitions, their parts, the links and the relations, with the planning digest.
  std::string Empreinte() {
    std::string texte = std::to_string(EmpreintePlanning(*Xi));
    const auto numeros = [&](auto* ATable) {
      texte += "|";
      for (uint32_t n : ATable->Numeros().Items()) texte += std::to_string(n) + ",";
    };
    numeros(Xi->XiRessource);
    numeros(Xi->XiPartition);
    numeros(Xi->XiRelationRessourcePartition);
    numeros(Xi->XiLiensPartie);
    numeros(Xi->XiRelationRessources);
    for (uint32_t n : Xi->XiPartition->Numeros().Items()) texte += "|" + Xi->XiPartition->Contenu(n)->Nom;
    return texte;
  }

  bool ConnecteInscrit = false;
  TRef<TSourceUtilisateursEssai> Source{TSourceUtilisateursEssai::Standard()};
  TRef<TGestionUtilisateurConnecte> Connecte{CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(Source))};
  TRef<TGardeAppelsDistants> Garde{CreerRef<TGardeAppelsDistants>(TRef<ISourceUtilisateurs>(Source), true)};
  TRef<TServicePartition> Partitions{
      TServiceInvocable::CreerService<TServicePartition>(&Liste, nullptr, Xi.get(), Garde)};
  TRef<TServiceGroupe> Groupes{TServiceInvocable::CreerService<TServiceGroupe>(&Liste, nullptr, Xi.get(), Garde)};
};

}  // namespace korvo::tests
