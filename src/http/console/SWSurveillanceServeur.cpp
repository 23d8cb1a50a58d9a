#include "http/console/SWSurveillanceServeur.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "bases/I_Verifiable.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "http/soap/FormatageResultat.h"

namespace korvo {

namespace {

// The options of the report's run.
class TOptionsRapport : public TObjetInterfacable, public virtual IOptionsVerification {
  KORVO_CLASSE(TOptionsRapport, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IOptionsVerification)
 public:
  TOptionsRapport() : TObjetInterfacable(true) {}
  uint8_t GetOptions() override { return kOptionsVerificationRapport; }
  bool GetInterrompu() override { return FInterrompu; }
  void SetInterrompu(bool interrompu) override { FInterrompu = interrompu; }

 private:
  bool FInterrompu = false;
};

}  // namespace

std::string TSWAdminSurveillance::GetInformations() {
  TDocumentXml document;
  document.SetDeclaration(true, "UTF-8");
  TNoeudXml racine = document.CreerElement("ROOT");
  document.SetRacine(racine);
  if (TRef<IFournisseurSurveillanceServeur> fournisseur = GetExtensionInterface<IFournisseurSurveillanceServeur>()) {
    try {
      fournisseur->RemplirSurveillance(racine);
    } catch (const std::exception& e) {
      TNoeudXml exception = racine.AjouterEnfant(document.CreerElement("EXCEPTION"));
      exception.AjouterEnfant(document.CreerTexte(e.what()));
    }
  }
  return document.Xml();
}

std::string TSWAdminSurveillance::GetRapportVerificateurBase() {
  try {
    TRef<IListeNetBases> liste = GetListeNetBases();
    TNetBase* base = liste ? liste->NetBaseEnService() : nullptr;
    if (!base || !base->EstChargee()) return {};
    TRef<IVerifiable> verifiable = base->GetVerifiable();
    if (!verifiable) return {};
    TRef<TOptionsRapport> options = CreerRef<TOptionsRapport>();
    TRef<IErreur> erreurs = verifiable->Verifier(options.get());
    return erreurs ? FormaterResultat(erreurs.get()) : LireChaine(SWSurveillanceServeur_RS_AucuneErreur);
  } catch (const std::exception& e) {
    return Format(LireChaine(SWSurveillanceServeur_RS_ExceptionFormat), {std::string(e.what())});
  }
}

}  // namespace korvo
