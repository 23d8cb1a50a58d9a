#include "planning/verification/VerificateurBase.h"

#include <chrono>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "platform/JournalSysteme.h"

namespace korvo {

namespace {
int64_t MaintenantMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

TVerificateurBase::TVerificateurBase(TBaseXi* base, uint8_t optionsAutomatiques, bool verificationApresLecture)
    : TCustomVerifiable(optionsAutomatiques),
      FBaseXi(base),
      FVerificationApresLecture(verificationApresLecture),
      FHorloge(&MaintenantMs) {}

TVerificateurBase::~TVerificateurBase() = default;

void TVerificateurBase::ApresConstruction() {
  TCustomVerifiable::ApresConstruction();
  CreerVerificateursTables();
  AjouterVerificationsSpecifiques();
}

void TVerificateurBase::AjouterVerificateurTable(std::unique_ptr<TVerificateurTable> verificateur) {
  std::string nom = verificateur->NomClasseTable();
  if (FVerificateursTables.count(nom)) throw EDoublonVerification(Format(ImplOptionsVerification_RS_Doublon, {nom}));
  FVerificateursTables.emplace(std::move(nom), std::move(verificateur));
}

TVerificateurTable* TVerificateurBase::GetVerificateurTable(TXiClientServeur_* table) const {
  const std::string nom = table ? table->NomTable() : std::string();
  auto it = FVerificateursTables.find(nom);
  if (it == FVerificateursTables.end())
    throw EElementVerificationInexistant(Format(ImplOptionsVerification_RS_Introuvable, {nom}));
  return it->second.get();
}

void TVerificateurBase::MarquerVerifie() { SetVerificationNecessaire(false); }

TRef<IErreur> TVerificateurBase::Verifier(IOptionsVerification* options) {
  TRef<IOptionsVerification> automatiques;
  if (!options) {
    if (FOptionsAutomatiques == 0) return nullptr;
    const int64_t maintenant = FHorloge();
    if (maintenant - FDerniereVerificationAuto < kIntervalleVerificationAuto) return nullptr;
    FDerniereVerificationAuto = maintenant;
    automatiques = TRef<IOptionsVerification>(CreerOptionsVerification(FOptionsAutomatiques).get());
    options = automatiques.get();
  }
  const uint8_t o = options->GetOptions();
  if (!FVerificationNecessaire && !(o & OV_Complete)) return nullptr;
  const bool arretPremiere = (o & OV_ArreterPremiereErreur) != 0;
  const bool cedeLaMain = !(o & OV_Reparer) && !(o & OV_Complete);
  std::unique_ptr<TArticlesEnErreur> enErreur;
  if (!(o & OV_Reparer)) enErreur = std::make_unique<TArticlesEnErreur>();

  TRef<IResultat> references;
  for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
    auto it = FVerificateursTables.find(FBaseXi->GetTableFromIndex(i)->NomTable());
    if (it == FVerificateursTables.end()) continue;
    if (TRef<IErreur> erreur = it->second->VerifierReferencements(options, enErreur.get())) {
      if (!references) references = CreerErreur(LireChaine(VerificateurBase_RS_References));
      references->AjouterResultat(erreur.get());
      if (arretPremiere) break;
    }
    if (cedeLaMain && TVerificateurTable::EntreeEnAttente()()) break;
  }

  TRef<IResultat> resultat;
  if (references && arretPremiere) {
    resultat = references;
  } else {
    const bool cout = OptionsLibrairies().database.coutVerificateurs;
    const auto debut = std::chrono::steady_clock::now();
    TRef<IResultat> metiers;
    for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
      auto it = FVerificateursTables.find(FBaseXi->GetTableFromIndex(i)->NomTable());
      if (it == FVerificateursTables.end()) continue;
      std::vector<uint32_t> aIgnorer;
      if (enErreur)
        if (auto e = enErreur->find(it->first); e != enErreur->end()) aIgnorer = e->second;
      if (TRef<IErreur> erreur = it->second->VerifierSpecifiques(options, aIgnorer)) {
        if (!metiers) metiers = CreerErreur(LireChaine(VerificateurBase_RS_Metiers));
        metiers->AjouterResultat(erreur.get());
        if (arretPremiere) break;
      }
      if (cedeLaMain && TVerificateurTable::EntreeEnAttente()()) break;
    }
    if (cout) {
      const auto total =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count();
      for (const std::string& ligne : LignesTopDix(total))
        plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Debug, ligne);
    }
    if (references && metiers) {
      resultat = CreerErreur(LireChaine(VerificateurBase_RS_Les2));
      resultat->AjouterResultat(references.get());
      resultat->AjouterResultat(metiers.get());
    } else {
      resultat = references ? references : metiers;
    }
  }
  if (resultat) MarquerVerifie();
  return Supports<IErreur>(resultat);
}

std::vector<std::string> TVerificateurBase::LignesTopDix(int64_t totalMs) {
  std::vector<std::string> lignes{Format(VerificateurBase_RS_TopDix, {totalMs})};
  for (int32_t rangTop = 1; rangTop <= 10; ++rangTop) {
    TVerificationArticle* plusCouteuse = nullptr;
    TVerificateurTable* table = nullptr;
    uint32_t maximum = 0;
    int32_t rang = -1;
    for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
      auto it = FVerificateursTables.find(FBaseXi->GetTableFromIndex(i)->NomTable());
      if (it == FVerificateursTables.end()) continue;
      TVerificationArticle* avant = plusCouteuse;
      it->second->ChercherCoutMaximum(plusCouteuse, maximum, rang);
      if (plusCouteuse != avant) table = it->second.get();
    }
    if (!plusCouteuse || maximum == 0) break;
    lignes.push_back(Format(VerificateurBase_RS_LigneTopDix, {rangTop, maximum, rang + 1, table->NomClasseTable()}));
    plusCouteuse->FTickCount = 0;
  }
  return lignes;
}

TRef<IResultat> TVerificateurBase::VerifierApresLecture() {
  if (!FVerificationApresLecture) return nullptr;
  TRef<IOptionsVerificationRapports> options = CreerOptionsVerification(OV_Automatique | OV_Complete);
  TRef<IErreur> constats = Verifier(options.get());
  if (!constats) return nullptr;
  TRef<IResultat> resultat = CreerErreur(LireChaine(VerificateurBase_RS_FinLecture));
  resultat->AjouterResultat(constats.get());
  return resultat;
}

}  // namespace korvo
