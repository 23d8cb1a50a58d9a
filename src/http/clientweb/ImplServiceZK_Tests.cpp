#include "http/clientweb/ImplServiceZK_Tests.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "bases/NetBase.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/GardeAppelsDistants.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatDebug.h"
#include "planning/verification/ImplOptionsVerification.h"
#include "planning/verification/SupTests.h"
#include "planning/verification/VerificationsCoursZK.h"

namespace korvo {

namespace {

// The run context of the whole-base check set for one call, and given back afterwards.
class TContexteTestsDeLAppel {
 public:
  TContexteTestsDeLAppel(bool ACorriger, bool ATout) : FAncien(ContexteTests()) {
    TContexteTests& c = ContexteTests();
    c.Corriger = ACorriger;
    c.Tout = ATout;
    c.AvecRapport = true;
    c.Rapport.clear();
    c.Causes = 0;
  }
  ~TContexteTestsDeLAppel() {
    TContexteTests& c = ContexteTests();
    const bool enCours = c.EnCours;
    c = std::move(FAncien);
    c.EnCours = enCours;
  }
  TContexteTestsDeLAppel(const TContexteTestsDeLAppel&) = delete;
  TContexteTestsDeLAppel& operator=(const TContexteTestsDeLAppel&) = delete;

 private:
  TContexteTests FAncien;
};

}  // namespace

TServiceTests::TServiceTests(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                             TRef<ISourceUtilisateurs> ASource)
    : TServiceZK(AListeProxies, ANetBase, ABaseZK),
      FSource(ASource ? std::move(ASource) : GetExtensionInterface<ISourceUtilisateurs>()) {}

void TServiceTests::DefinirProxies() {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceTests>();
  DeclarerParametreNumeroArticle(info.get(), "VerifierBase", "ATableauCoursRepares.Elements", BaseZK()->XiCours);
  std::ignore = RecenserProxy<IServiceTests>(this, MasqueClientsPlanning);
}

uint8_t TServiceTests::OptionsVerification(TypeGenreVerification AGenre) {
  uint8_t options = AGenre == AvecReparation ? (OV_Complete | OV_Reparer) : OV_Complete;
  if (AGenre == AvecArret) options |= OV_ArreterPremiereErreur;
  return options;
}

void TServiceTests::VerifierBase(TypeGenreVerification AGenreVerification, std::vector<uint32_t>& ATableauCoursRepares,
                                 bool& AResult) {
  ATableauCoursRepares.clear();
  AResult = false;
  if (AGenreVerification > AvecArret) DeclencherResultat<TResultatBaseContexteIncorrect>();
  TBaseXiZK& base = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::SetOperation(
      TO_VerificationBase, base, dmUtilisateur, NumeroCopieUtilisateurConnecte(base.XiCopieUtilisateur));
  if (AutorisationUtilisateurCourant() == GA_Consult) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  // A repair changes and may delete data: only for an administrator of the data server.
  if (AGenreVerification == AvecReparation) CreerRef<TGardeAppelsDistants>(FSource)->Verifier(nullptr);

  const bool reparer = AGenreVerification == AvecReparation;
  const bool tout = AGenreVerification != AvecArret;
  std::vector<TRef<TRapportVerification>> rapports = CreerRapportsVerificationCours(base);
  std::set<uint32_t> cours;
  // A run without repair changes nothing: the cause marks the checks write are rolled back with its transaction.
  TRef<ITransactionBase> transaction = CreerTransaction(false);
  try {
    TRef<IOptionsVerificationRapports> options =
        CreerOptionsVerification(OptionsVerification(AGenreVerification), rapports);
    if (TNetBase* net = NetBase())
      if (TRef<IVerifiable> verifiable = net->GetVerifiable())
        if (verifiable->Verifier(options.get())) AResult = true;
    TContexteTestsDeLAppel contexte(reparer, tout);
    VerifierBaseComplete(base);
    if (ContexteTests().Causes != 0) AResult = true;
    for (uint32_t n : ContexteTests().Rapport)
      if (base.XiCours->ArticleExiste(n)) cours.insert(n);
  } catch (...) {
    transaction->Rollback();
    throw;
  }
  for (const TRef<TRapportVerification>& r : rapports)
    if (auto* liste = dynamic_cast<TRapportVerificationListeNumeros*>(r.get())) {
      liste->Finaliser();
      cours.insert(liste->Numeros().begin(), liste->Numeros().end());
    }
  if (reparer) {
    transaction->Commit();
  } else {
    transaction->Rollback();
  }
  ATableauCoursRepares.assign(cours.begin(), cours.end());
}

}  // namespace korvo
