#include "planning/entites/ImplServiceZK_SMSEnvoye.h"

#include <cstdio>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/RandomObjet.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/services/ResultatDebug.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo {

namespace {
// The random part of a drawn identifier: 1 to 999,999,999.
constexpr int32_t kMaxNombrePNSMID = 999999999;
}  // namespace

TServiceSMSEnvoye::TServiceSMSEnvoye(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                     TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceSMSEnvoyeCP(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)) {}

TServiceSMSEnvoye::~TServiceSMSEnvoye() = default;

void TServiceSMSEnvoye::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSMSEnvoye>();
  DeclarerNumerosCP(info.get());
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroSMSType", b.XiSMSType);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", XiSMSEnvoye());
  // The people by number and genre, over the base's tables of the kinds of people.
  const std::vector<TXiClientServeur_*> personnes = b.AssocParGenre().Tables(InfoType<TypeGenreIndividu>());
  DeclarerParametreNumeroEtGenreArticle(info.get(), "Creer", "ANumeroCible", personnes, "AGenreCible");
  DeclarerParametreNumeroEtGenreArticle(info.get(), "Creer", "ANumeroDestinataire", personnes, "AGenreDestinataire");
  DeclarerParametreNumeroEtGenreArticle(info.get(), "GererSuppressionCibleOuDestinataire", "ANumeroCibleOuDestinataire",
                                        personnes, "AGenreCibleOuDestinataire");
  RecenserProxyEntite<IServiceSMSEnvoye>(this);
}

std::string TServiceSMSEnvoye::FormerPNSMID(TDateTime AMoment, uint32_t ANombre) {
  int32_t annee, mois, jour, heures, minutes, secondes, ms;
  DecoderDate(AMoment, annee, mois, jour);
  DecoderHeure(AMoment, heures, minutes, secondes, ms);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d%02d%02d%02d%02d%02d%010u", annee % 100, mois, jour, heures, minutes,
                secondes, ANombre);
  return texte;
}

std::string TServiceSMSEnvoye::TirerPNSMID() {
  TXiSMSEnvoyeCP& xi = *XiSMSEnvoye();
  for (;;) {
    TypeSMSEnvoyeCP cle;
    cle.PNSMID = FormerPNSMID(Maintenant(), TRandomObjet::GetCardinal(kMaxNombrePNSMID));
    if (xi.IndexPNSMID->ChercherNumeros(cle).Items().empty()) return cle.PNSMID;
  }
}

TRef<IResultat> TServiceSMSEnvoye::Creer(const std::string& APNSMID, TDateTime ADateEnvoi,
                                         TypeGenreIndividu AGenreCible, const std::string& ANomCible,
                                         const std::string& ANomClasseCible, uint32_t ANumeroCible,
                                         TypeGenreIndividu AGenreDestinataire, const std::string& ANomDestinataire,
                                         const std::string& ATelDestinataire, uint32_t ANumeroDestinataire,
                                         const std::string& ALibelleSMSType, uint32_t ANumeroSMSType,
                                         const std::string& ATexte, uint32_t& ANumeroCree) {
  VerifierAppelant();
  const int32_t genreCible = GenreIndividuVersEntier(AGenreCible);
  const int32_t genreDestinataire = GenreIndividuVersEntier(AGenreDestinataire);
  if (ATelDestinataire.empty()) DeclencherContexteIncorrect();
  TXiSMSEnvoye& xi = *BaseZK()->XiSMSEnvoye;
  TypeSMSEnvoyeCP sms;
  xi.InitialiserArticle(sms);
  sms.DateEnvoi = ADateEnvoi;
  sms._GenreCible = genreCible;
  sms.NomCible = ANomCible;
  sms.NomClasseCible = ANomClasseCible;
  sms.NumeroCible = ANumeroCible;
  sms._GenreDestinataire = genreDestinataire;
  sms.NomDestinataire = ANomDestinataire;
  sms.TelDestinataire = ATelDestinataire;
  sms.NumeroDestinataire = ANumeroDestinataire;
  sms.LibelleSMSType = ALibelleSMSType;
  sms.NumeroSMSType = ANumeroSMSType;
  sms.Texte = ATexte;
  sms.ProduitEnvoyeur = ProduitMessageZK;
  // The table keeps no reference to the people (a sent SMS outlives them): a new SMS names existing ones.
  if (!FReferenceCible) {
    const auto champs = TInfosChamps::De<TypeSMSEnvoyeCP>();
    const auto reference = [&](std::string_view AChamp, std::string_view AChampGenre) {
      return std::make_unique<TReferencementParGenre<TypeSMSEnvoyeCP>>(
          &xi, InfoType<TypeGenreIndividu>(), champs->GetInfoChamp(AChampGenre), champs->GetInfoChamp(AChamp), true);
    };
    FReferenceCible = reference("NumeroCible", "_GenreCible");
    FReferenceDestinataire = reference("NumeroDestinataire", "_GenreDestinataire");
  }
  TListeReferencements invalides;
  for (TReferencement* r : {FReferenceCible.get(), FReferenceDestinataire.get()})
    if (!r->EstValide(&sms)) invalides.push_back(r);
  if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
  // A given identifier another SMS holds is refused by the table's unique key.
  sms.PNSMID = APNSMID.empty() ? TirerPNSMID() : APNSMID;
  ANumeroCree = xi.CreerArticle(sms);
  return nullptr;
}

void TServiceSMSEnvoye::GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                                            uint32_t ANumeroCibleOuDestinataire) {
  VerifierAppelant();
  if (ANumeroCibleOuDestinataire == 0) return;
  TXiSMSEnvoye& xi = *BaseZK()->XiSMSEnvoye;
  EnTransaction([&] {
    // Names, phone number and text stay.
    for (uint32_t n : xi.ChercherParDestinataire(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire)) {
      TypeSMSEnvoyeCP sms = *xi.Contenu(n);
      sms.NumeroDestinataire = 0;
      xi.ModifierArticle(n, sms);
    }
    for (uint32_t n : xi.ChercherParCible(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire)) {
      TypeSMSEnvoyeCP sms = *xi.Contenu(n);
      sms.NumeroCible = 0;
      xi.ModifierArticle(n, sms);
    }
  });
}

}  // namespace korvo
