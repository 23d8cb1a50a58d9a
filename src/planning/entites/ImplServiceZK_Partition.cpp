#include "planning/entites/ImplServiceZK_Partition.h"

#include <map>
#include <utility>

#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/PremiersCaracteres.h"
#include "planning/services/ProxyAppelsDistants.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

void TServicePartition::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServicePartition>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroClasse", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiPartition);
  DeclarerParametreNumeroArticle(info.get(), "CreerPourTableauClasse", "ATableauClasse.Elements", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerDeLaPromotion", "ANumeroClasseADupliquer", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerDeLaPromotion", "ANumeroClasseDupliquee", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "ModifierNom", "ANumeroPartition", b.XiPartition);
  DeclarerParametreNumeroArticle(info.get(), "ModifierNomPourTableauClasses", "ATableauClasse.Elements", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroPartition", b.XiPartition);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauPartitions.Elements", b.XiPartition);
  AjouterProxy(korvo::Creer<TProxyAppelsDistants<IServicePartition>>(this, FAppelsDistants).release());
}

void TServicePartition::VerifierAppelant() const {
  if (FAppelsDistants > 0 && FGarde) FGarde->Verifier(nullptr);
}

std::string TServicePartition::NomCandidat(const std::string& ANom, uint32_t AK) {
  if (AK <= 1) return ANom;
  const std::string numero = std::to_string(AK);
  return PremiersCaracteres(ANom, kTailleNom - static_cast<int32_t>(numero.size())) + numero;
}

uint32_t TServicePartition::CreerPartition(const std::string& ANom, uint32_t AClasse) {
  TBaseXiZK& b = *BaseZK();
  uint32_t cree = 0;
  EnTransaction([&] {
    TypePartition partition;
    b.XiPartition->InitialiserArticle(partition);
    VerifierModificationAutorisee(b.XiRessource, AClasse);
    TypeRessource classe;
    b.XiRessource->LireArticleExistant(AClasse, classe);
    if (classe.Genre != TypeGenreRessource::Classe) DeclencherContexteIncorrect();
    partition.Nom = ANom;
    partition.NumeroClasse = AClasse;
    cree = b.XiPartition->CreerArticle(partition);
    MettreAJourCouleursParties(AClasse);
  });
  return cree;
}

void TServicePartition::Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant();
  ANumeroCree = CreerPartition(ANom, ANumeroClasse);
}

template <class F>
TRef<IResultat> TServicePartition::TableauClasses(const std::vector<uint32_t>& ATableauClasse,
                                                  TypeOptionOperationTableau AOption, F&& AOperation) {
  const auto lot = [&] {
    TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
    return OperationTableau(r.get(), BaseZK()->XiRessource, ATableauClasse, AOption, AOperation);
  };
  if (AOption != OOT_AnnulerSiErreur) return lot();
  TRef<ITransactionBase> transaction = CreerTransaction(false);
  try {
    TRef<IResultat> resultat = lot();
    TerminerTransaction(transaction.get(), resultat.get());
    return resultat;
  } catch (...) {
    transaction->Rollback();
    throw;
  }
}

TRef<IResultat> TServicePartition::CreerPourTableauClasse(const std::string& ANom,
                                                          const std::vector<uint32_t>& ATableauClasse,
                                                          TypeOptionOperationTableau AOption) {
  return TableauClasses(ATableauClasse, AOption, [&](uint32_t AClasse) {
    uint32_t cree = 0;
    Creer(ANom, AClasse, cree);
  });
}

void TServicePartition::RenommerPartition(uint32_t APartition, const std::string& ANom) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    TypePartition partition;
    b.XiPartition->LireArticleExistant(APartition, partition);
    partition.Nom = ANom;
    b.XiPartition->ModifierArticle(APartition, partition);
    MettreAJourCouleursParties(partition.NumeroClasse);
  });
}

void TServicePartition::ModifierNom(uint32_t ANumeroPartition, const std::string& ANom) {
  VerifierAppelant();
  RenommerPartition(ANumeroPartition, ANom);
}

TRef<IResultat> TServicePartition::ModifierNomPourTableauClasses(const std::vector<uint32_t>& ATableauClasse,
                                                                 const std::string& AAncienNom,
                                                                 const std::string& ANouveauNom,
                                                                 TypeOptionOperationTableau AOption) {
  return TableauClasses(ATableauClasse, AOption, [&](uint32_t AClasse) {
    const uint32_t partition = BaseZK()->XiPartition->ChercherParClasseEtNom(AClasse, AAncienNom);
    if (partition == 0) DeclencherResultat<TResultatBaseArticleInexistant>();
    ModifierNom(partition, ANouveauNom);
  });
}

void TServicePartition::Supprimer(uint32_t ANumeroPartition, bool ASurSuppressionPromotion) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TypePartition partition;
  b.XiPartition->LireArticleExistant(ANumeroPartition, partition);
  EnTransaction([&] {
    if (const std::vector<uint32_t> parties =
            b.XiRelationRessourcePartition->ListeRessourcesDePartition(ANumeroPartition);
        !parties.empty())
      Exiger(ServiceRessource(b)->SupprimerTableau(parties, OOT_AnnulerSiErreur));
    // The unnamed partition outlives its parts unless its class goes too.
    if (ASurSuppressionPromotion || !partition.Nom.empty()) b.XiPartition->Supprimer(ANumeroPartition);
    MettreAJourCouleursParties(partition.NumeroClasse);
  });
}

TRef<IResultat> TServicePartition::SupprimerTableau(const std::vector<uint32_t>& ATableauPartitions,
                                                    bool ASurSuppressionPromotion, TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiPartition, ATableauPartitions, AOption,
                          [&](uint32_t APartition) { Supprimer(APartition, ASurSuppressionPromotion); });
}

TRef<IResultat> TServicePartition::DupliquerDeLaPromotion(uint32_t ANumeroClasseADupliquer,
                                                          uint32_t ANumeroClasseDupliquee) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    for (uint32_t n : {ANumeroClasseADupliquer, ANumeroClasseDupliquee})
      if (n == 0 || !b.XiRessource->ArticleExiste(n)) throw EExceptionArticleInexistant(b.XiRessource, n);
    std::map<uint32_t, uint32_t> copies;  // old part -> its copy
    for (uint32_t source : b.XiPartition->ChercherParNumeroClasse(ANumeroClasseADupliquer)) {
      TypePartition partition;
      b.XiPartition->LireArticleExistant(source, partition);
      uint32_t cible = 0;
      for (uint32_t k = 1; cible == 0 && k <= kEssaisNom; ++k) {
        const std::string nom = NomCandidat(partition.Nom, k);
        if (const uint32_t existante = b.XiPartition->ChercherParClasseEtNom(ANumeroClasseDupliquee, nom)) {
          // The copy's own unnamed partition takes the parts of the unnamed one.
          if (nom.empty()) cible = existante;
          continue;
        }
        try {
          cible = CreerPartition(nom, ANumeroClasseDupliquee);
        } catch (const std::exception&) {
          cible = 0;
        }
      }
      if (cible == 0) DeclencherContexteIncorrect();
      for (uint32_t partie : b.XiRelationRessourcePartition->ListeRessourcesDePartition(source)) {
        uint32_t copie = 0;
        ServiceRessource(b)->Dupliquer(partie, cible, copie);
        copies[partie] = copie;
      }
    }
    TRequetesZK* requetes = RequetesZK(b);
    if (!requetes) throw Exception("Requêtes de la base absentes");
    for (const auto& [ancienne, copie] : copies)
      for (uint32_t n : b.XiLiensPartie->LiensDeRessource(ancienne)) {
        const TypeLiensPartie lien = *b.XiLiensPartie->Contenu(n);
        const auto un = copies.find(lien.NumeroRessource1), deux = copies.find(lien.NumeroRessource2);
        if (un == copies.end() || deux == copies.end() ||
            requetes->Ressources->RessourceMere(lien.NumeroRessource1) !=
                requetes->Ressources->RessourceMere(lien.NumeroRessource2))
          continue;
        // Each link is met from both of its parts.
        if (b.XiLiensPartie->ChercherLien(un->second, deux->second) != 0) continue;
        b.XiLiensPartie->CreerArticle(TypeLiensPartie{0, un->second, deux->second});
      }
  });
  return nullptr;
}

}  // namespace korvo
