// The entity services of a planning base: one invocable service per table or topic, created once by the base's
// local-service registry (TProxiesServicesLocauxZK) after the planning services, in the registry's order.
//
// Rules every entity service follows:
// - Interfaces. An interface is declared once, whole: every method in wire order (from 3), at the lowest layer that
//   reaches it through a proxy list. A narrow contract a lower layer already declares (the neighbours of the course
//   and time services in src/planning/services, the request contract of ImplServiceZK_Cours.h, those of
//   src/planning/schema/I_ServicesCours.h) is completed where it stands; otherwise the interface is
//   ServiceZK_<X>.h here, its service ImplServiceZK_<X>.h/.cpp. A storage adapter's service of
//   src/planning/stockage (never on the wire) keeps its storage-facing name, and the real service implements it too.
//   Each interface has its accessors Service<X> over a proxy list and over a base.
// - GUIDs. The published GUID of an interface is the one it carries; an interface without one takes its GUID from
//   src/planning/services/GuidsServices.h.
// - Rights. An operation entered from the network checks its caller before it changes anything: the profile right
//   the service names (DroitsProfilUtilisateur.h), else the remote guard (GardeAppelsDistants.h: a user whose group
//   may modify the base). Calls made in the process (cascades of other services) are not checked again.
// - Batches. A "…Tableau" operation repeats its single operation over the numbers (OperationTableau); each element
//   is recorded under the service's own table; a failure an operation swallows leaves a journal line.
// Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "planning/services/ProxyAppelsDistants.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServiceZK.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// The base of the entity services: the count of the calls entering from the network, and the check of their caller.
class TServiceEntite : public TServiceZK {
  KORVO_CLASSE(TServiceEntite, TServiceZK)
 public:
  // AGarde: the remote guard of the operations that name no right (nil: none).
  TServiceEntite(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                 TRef<TGardeAppelsDistants> AGarde = nullptr)
      : TServiceZK(AListeProxies, ANetBase, ABaseZK), FGarde(std::move(AGarde)) {}

  // Whether the operation runs for a call that entered from the network (nested calls included).
  bool AppelDistant() const { return FAppelsDistants > 0; }

 protected:
  // The proxy of I over the service, counting the calls entering from the network.
  template <class I>
  void RecenserProxyEntite(I* AService) {
    AjouterProxy(korvo::Creer<TProxyAppelsDistants<I>>(AService, FAppelsDistants).release());
  }
  // For a call entered from the network: ADroit, when given, else the remote guard; TResultatBaseDroitsInsuffisants
  // raised when it refuses. Checked in each single operation, so that a batch lists an element refused for rights
  // among its failed and cancelled ones.
  void VerifierAppelant(bool (*ADroit)() = nullptr) const {
    if (!AppelDistant()) return;
    if (ADroit) {
      if (!ADroit()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    } else if (FGarde) {
      FGarde->Verifier(nullptr);
    }
  }
  // The deletion batch over the table: ASupprimer for each number.
  template <class F>
  [[nodiscard]] TRef<IResultat> SupprimerTableauDe(TXiClientServeur_* ATable, const std::vector<uint32_t>& ANumeros,
                                                   TypeOptionOperationTableau AOption, F&& ASupprimer) {
    TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
    return OperationTableau(r.get(), ATable, ANumeros, AOption, std::forward<F>(ASupprimer));
  }
  // A batch that takes no failure: the single operation for each number, a success counted for each; the first
  // failure ends the call.
  template <class F>
  [[nodiscard]] static TRef<IResultat> TableauSansReprise(TRef<IEditionResultatOperationTableau> R,
                                                          TXiClientServeur_* ATable,
                                                          const std::vector<uint32_t>& ANumeros,
                                                          TypeOptionOperationTableau AOption, F&& AOperation) {
    R->DefinirTable(ATable);
    for (uint32_t n : ANumeros) {
      AOperation(n);
      R->AjouterSucces();
    }
    return R->Terminer(AOption);
  }
  // A batch that records the EResultat of an element (a refusal, a right missing) and lets any other exception end
  // the call.
  template <class F>
  [[nodiscard]] static TRef<IResultat> OperationTableauResultats(IEditionResultatOperationTableau* R,
                                                                 TXiClientServeur_* ATable,
                                                                 const std::vector<uint32_t>& ANumeros,
                                                                 TypeOptionOperationTableau AOption, F&& AOperation) {
    R->DefinirTable(ATable);
    for (uint32_t numero : ANumeros) {
      TRef<IResultat> resultat;
      try {
        resultat = AOperation(numero);
      } catch (const EResultat& e) {
        R->AjouterException(e, numero, AOption);
        continue;
      }
      R->AjouterResultatElement(resultat.get(), numero, AOption);
    }
    return R->Terminer(AOption);
  }
  // The templates of a single article's creation (the table's defaults, then the field), modification (existence
  // and default-article check, read, the field, write) and deletion (the same check, then the deletion, in the
  // caller's transaction).
  template <class T, class V>
  static uint32_t CreerArticleAvec(TXiClientServeur<T>& ATable, V T::*AChamp, const V& AValeur) {
    T article;
    ATable.InitialiserArticle(article);
    article.*AChamp = AValeur;
    return ATable.CreerArticle(article);
  }
  template <class T, class V>
  static void ModifierChampArticle(TXiClientServeur<T>& ATable, uint32_t ANumero, V T::*AChamp, const V& AValeur) {
    VerifierModificationAutorisee(&ATable, ANumero);
    T article;
    ATable.LireArticleExistant(ANumero, article);
    article.*AChamp = AValeur;
    ATable.ModifierArticle(ANumero, article);
  }
  template <class T>
  static void SupprimerArticle(TXiClientServeur<T>& ATable, uint32_t ANumero) {
    VerifierSuppressionAutorisee(&ATable, ANumero);
    ATable.Supprimer(ANumero);
  }
  // EExceptionArticleInexistant unless the article exists (0 never does).
  static void VerifierExistence(const TCustomXiAbstrait* ATable, uint32_t ANumero) {
    if (ANumero == 0 || !ATable->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
  }

 private:
  TRef<TGardeAppelsDistants> FGarde;
  int32_t FAppelsDistants = 0;
};

}  // namespace korvo
