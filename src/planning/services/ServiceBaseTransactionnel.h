// The class chain of the invocable services: TServiceInvocable (registers its proxy in a proxy list),
// TServiceBase (the base it works on, the existence and default-article checks), TServiceBaseTransactionnel
// (nested transactions and their end by a result, the predicates of exclusive mode over an order's option flags).
// Services are created with CreerService, which registers their proxies once built. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "bases/NetResultat.h"
#include "bases/ResultatOperationTableau.h"
#include "serialisation/Resultat.h"
#include "tables/ArticleXi.h"
#include "tables/BaseXi.h"
#include "tables/ListeProxiesServicesInvocables.h"
#include "tables/XiClientServeur_.h"

namespace korvo {

class TGestionnaireInvocateursMultiplesCS;

// The client kinds to which a service's proxy is handed out.
inline constexpr int32_t MasqueClientsPlanning = 4;
inline constexpr int32_t MasqueClientsTous = static_cast<int32_t>(0xFFFFFFFFu);
inline constexpr int32_t MasqueClientsGestionProxies = static_cast<int32_t>(0x80000000u);

// The special authorisations of a method, copied into the option flags of its orders.
inline constexpr int32_t AutorisationModeExclusifAutres = 4;
inline constexpr int32_t AutorisationModeExclusifDetenteur = 8;

class TServiceInvocable : public TObjetInterfacable {
  KORVO_CLASSE(TServiceInvocable, TObjetInterfacable)
 public:
  // Freed with the last reference (its proxy's).
  explicit TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies)
      : TObjetInterfacable(true), FListeProxies(AListeProxies) {}

  // The proxy calls this service; it replaces in the list a proxy of the same GUID.
  void AjouterProxy(IProxyServiceInvocable* AProxy);
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

  // Builds the service, then registers its proxies: once the reference answered is dropped, the service lives as
  // long as they do.
  template <class T, class... A>
  static TRef<T> CreerService(A&&... arguments) {
    TRef<T> service(CreerRef<T>(std::forward<A>(arguments)...));
    static_cast<TServiceInvocable*>(service.get())->DefinirProxies();
    return service;
  }

 protected:
  // Builds the proxies of the service's interfaces and adds them (AjouterProxy).
  virtual void DefinirProxies() = 0;

 private:
  TListeProxiesServicesInvocables* FListeProxies;
};

class TServiceBase : public TServiceInvocable {
  KORVO_CLASSE(TServiceBase, TServiceInvocable)
 public:
  TServiceBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  TBaseXi* Base() const { return FBase; }
  TGestionnaireInvocateursMultiplesCS* Multicast() const { return FMulticast; }

  // EExceptionArticleInexistant when the article is missing (0 included); TResultatBaseArticleParDefaut naming
  // the table, raised, when the table refuses its deletion (its modification).
  template <class X>
  static void VerifierSuppressionAutorisee(X* ATable, uint32_t ANumero) {
    VerifierExistence(ATable, ANumero);
    if (!ATable->EstSupprimable(ANumero)) DeclencherArticleParDefaut(ATable);
  }
  template <class X>
  static void VerifierModificationAutorisee(X* ATable, uint32_t ANumero) {
    VerifierExistence(ATable, ANumero);
    if (!ATable->EstModifiable(ANumero)) DeclencherArticleParDefaut(ATable);
  }

 private:
  static void VerifierExistence(const TCustomXiAbstrait* ATable, uint32_t ANumero) {
    if (ANumero == 0 || !ATable->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
  }
  [[noreturn]] static void DeclencherArticleParDefaut(TXiClientServeur_* ATable);
  TBaseXi* FBase;
  TGestionnaireInvocateursMultiplesCS* FMulticast;
};

class TServiceBaseTransactionnel : public TServiceBase {
  KORVO_CLASSE(TServiceBaseTransactionnel, TServiceBase)
 public:
  using TServiceBase::TServiceBase;

  // A transaction nested in the call's (services pass false). A base with no transaction layer raises: a service
  // never writes what it could not roll back.
  [[nodiscard]] TRef<ITransactionBase> CreerTransaction(bool ASimulation);
  // Nothing without a transaction; a rollback when the result is a failure, a commit otherwise (no result, or a
  // result that is not a failure).
  static void TerminerTransaction(ITransactionBase* ATransaction, IResultat* AResultat);
  // The work in a nested transaction: committed when it returns, rolled back when it raises (the exception goes
  // on unchanged).
  template <class F>
  void EnTransaction(F&& ATravail) {
    TRef<ITransactionBase> transaction = CreerTransaction(false);
    try {
      std::forward<F>(ATravail)();
    } catch (...) {
      transaction->Rollback();
      throw;
    }
    transaction->Commit();
  }

  // The body of a batch over the numbers, in order: the single operation for each, a success counted when it
  // returns (or hands back no result), its result or exception handed to R with the number and the option (R
  // raises itself at a failure under OOT_AnnulerSiErreur; an exception R does not take is raised again); R's
  // answer at the end (R itself, or nil when there is nothing to report).
  template <class F>
  [[nodiscard]] static TRef<IResultat> OperationTableau(IEditionResultatOperationTableau* R, TXiClientServeur_* ATable,
                                                        std::span<const uint32_t> ANumeros,
                                                        TypeOptionOperationTableau AOption, F&& AOperation) {
    R->DefinirTable(ATable);
    for (uint32_t numero : ANumeros) {
      TRef<IResultat> resultat;
      try {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, uint32_t>>)
          AOperation(numero);
        else
          resultat = AOperation(numero);
      } catch (const std::exception& e) {
        if (!R->AjouterException(e, numero, AOption)) throw;
        continue;
      }
      // No result counts a success.
      R->AjouterResultatElement(resultat.get(), numero, AOption);
    }
    return R->Terminer(AOption);
  }

  // Every bit of the mask is set in the option flags.
  static bool OptionsContiennent(int32_t AOptions, int32_t AMasque) { return (AOptions & AMasque) == AMasque; }
  static bool AccepteEnModeExclusifPourDetenteur(int32_t AOptions) {
    return OptionsContiennent(AOptions, AutorisationModeExclusifDetenteur);
  }
  static bool AccepteEnModeExclusifPourAutres(int32_t AOptions) {
    return OptionsContiennent(AOptions, AutorisationModeExclusifAutres);
  }
};

}  // namespace korvo
