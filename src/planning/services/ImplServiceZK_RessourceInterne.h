// The refusals and genre tests shared by the resource service's source files. Main thread only.
#pragma once

#include <utility>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ProxyAppelsDistants.h"
#include "planning/services/ResultatBase.h"
#include "serialisation/Resultat.h"

namespace korvo {

// Raises a new result of class T.
template <class T>
[[noreturn]] void RefuserRessource() {
  DeclencherResultat<T>();
}

// The right of the genre's column (teachers, classes, TDs and options, rooms); always for groups.
bool DroitDuGenreRessource(TypeGenreRessource AGenre, bool (*AProfesseur)(), bool (*AClasse)(), bool (*ATD)(),
                           bool (*ASalle)());
// TResultatBaseDroitsInsuffisants without the modification right of the genre.
void VerifierDroitGenreRessource(TypeGenreRessource AGenre);

inline bool EstGenreDeClasse(TypeGenreRessource AGenre) { return AGenre == Classe || AGenre == TD || AGenre == Option; }
inline bool EstGenrePartie(TypeGenreRessource AGenre) { return AGenre == TD || AGenre == Option; }

// The proxy of I (IServiceRessource or an interface that extends it) marks the service as serving a remote call
// while the call runs.
template <class I>
class TProxyServiceRessource : public TProxyAppelsDistants<I> {
  KORVO_CLASSE(TProxyServiceRessource, TProxyAppelsDistants<I>)
 public:
  TProxyServiceRessource(I* AInterface, TServiceRessource* AService)
      : TProxyAppelsDistants<I>(AInterface, AService->FAppelsDistants) {}
};

template <class F>
TRef<IResultat> TServiceRessource::Tableau(const TTableau& ANumeros, TypeOptionOperationTableau AOption,
                                           F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiRessource, ANumeros, AOption, std::forward<F>(AOperation));
}

template <class F>
TRef<IResultat> TServiceRessource::TableauEnUneTransaction(const TTableau& ANumeros, TypeOptionOperationTableau AOption,
                                                           F&& AOperation) {
  if (AOption != OOT_AnnulerSiErreur) return Tableau(ANumeros, AOption, std::forward<F>(AOperation));
  TRef<ITransactionBase> transaction = CreerTransaction(false);
  try {
    TRef<IResultat> resultat = Tableau(ANumeros, AOption, std::forward<F>(AOperation));
    TerminerTransaction(transaction.get(), resultat.get());
    return resultat;
  } catch (...) {
    transaction->Rollback();
    throw;
  }
}

template <class F>
void TServiceRessource::CommeAppelInterne(F&& ATravail) {
  const int32_t appels = std::exchange(FAppelsDistants, 0);
  try {
    std::forward<F>(ATravail)();
  } catch (...) {
    FAppelsDistants = appels;
    throw;
  }
  FAppelsDistants = appels;
}

}  // namespace korvo
