#include "planning/verification/VerificateurTable.h"

#include <chrono>
#include <set>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "planning/verification/VerificationArticles.h"
#include "platform/BoucleEvenements.h"
#include "tables/BaseXi.h"

namespace korvo {

namespace {
bool Contient(IOptionsVerification* options, uint8_t option) { return (options->GetOptions() & option) != 0; }
}  // namespace

std::function<bool()>& TVerificateurTable::EntreeEnAttente() {
  static std::function<bool()> test = [] { return !plateforme::TBoucleEvenements::Principale().FileVide(); };
  return test;
}

TVerificateurTable::TVerificateurTable(TBaseXi* base, bool initialiser, std::shared_ptr<TAccesArticles> acces)
    : FBaseXi(base), FXiObj(acces->Table()), FAcces(std::move(acces)), FInitialiserALaCreation(initialiser) {}

TVerificateurTable::~TVerificateurTable() = default;

void TVerificateurTable::ApresConstruction() {
  TObjet::ApresConstruction();
  if (FInitialiserALaCreation) Initialiser();
}

void TVerificateurTable::Initialiser() {
  FCorrecteursArticles.clear();
  FVerificateursArticles.clear();
  FVerificateursTable.clear();
  AjouterVerificateurs();
}

void TVerificateurTable::AjouterVerificationArticle(std::unique_ptr<TVerificationArticle> verification) {
  verification->Init(FBaseXi, FAcces);
  FVerificateursArticles.push_back(std::move(verification));
}

void TVerificateurTable::AjouterVerificationTable(std::unique_ptr<TVerificationTable> verification) {
  verification->Init(FBaseXi, FAcces);
  FVerificateursTable.push_back(std::move(verification));
}

void TVerificateurTable::AjouterVerificationUnitaire(std::unique_ptr<TVerificationUnitaire> verification) {
  if (auto* article = dynamic_cast<TVerificationArticle*>(verification.get())) {
    verification.release();
    AjouterVerificationArticle(std::unique_ptr<TVerificationArticle>(article));
  } else if (auto* table = dynamic_cast<TVerificationTable*>(verification.get())) {
    verification.release();
    AjouterVerificationTable(std::unique_ptr<TVerificationTable>(table));
  }
}

void TVerificateurTable::DeclarerCorrecteurReference(TRef<ICorrecteurArticle> correcteur) {
  if (!correcteur || !correcteur->Initialiser(FBaseXi, FAcces)) return;
  const TInfoChamp* champ = correcteur->GetChamp();
  if (!FCorrecteursArticles.emplace(champ, correcteur).second)
    throw EDoublonVerification(Format(ImplOptionsVerification_RS_Doublon, {champ->FNomChamp}));
}

TRef<IErreur> TVerificateurTable::VerifierReferencements(IOptionsVerification* options,
                                                         TArticlesEnErreur* articlesEnErreur) {
  if (!options) return nullptr;
  std::string texte;
  std::set<uint32_t> enErreur;
  for (uint32_t numero : FAcces->Numeros()) {
    const void* article = FAcces->Contenu(numero);
    if (!article) continue;
    TListeReferencements invalides = FXiObj->ReferencementsInvalides(article);
    if (invalides.empty()) continue;
    if (articlesEnErreur) enErreur.insert(numero);
    if (texte.empty()) texte = Format(VerificateurTable_RS_EnteteTable, {NomClasseTable()});
    texte += Format(VerificateurTable_RS_Article, {numero});
    if (OptionsLibrairies().debug) {
      texte += " :";
      bool premier = true;
      for (const TReferencement* r : invalides) {
        texte += premier ? " " : ", ";
        texte += r->ToString();
        premier = false;
      }
    }
    texte += "\r\n";
    if (Contient(options, OV_ArreterPremiereErreur)) {
      options->SetInterrompu(true);
      break;
    }
    if (!Contient(options, OV_Reparer) || FCorrecteursArticles.empty()) continue;
    for (const TReferencement* r : invalides) {
      auto it = FCorrecteursArticles.find(r->Champ());
      if (it == FCorrecteursArticles.end()) continue;
      try {
        TRef<IErreur> resultat = it->second->Corriger(numero);
        texte += Format(VerificateurTable_RS_Correction, {r->ToString(), resultat ? resultat->GetTexte() : ""});
      } catch (const std::exception& e) {
        texte += Format(VerificateurTable_RS_ExceptionCorrection, {r->ToString(), e.what()});
      }
      texte += "\r\n";
      if (!FAcces->Existe(numero)) break;
    }
  }
  if (articlesEnErreur && !enErreur.empty())
    (*articlesEnErreur)[NomClasseTable()] = std::vector<uint32_t>(enErreur.begin(), enErreur.end());
  if (texte.empty()) return nullptr;
  return CreerErreurVerification(std::move(texte));
}

TRef<IErreur> TVerificateurTable::VerifierSpecifiques(IOptionsVerification* options,
                                                      const std::vector<uint32_t>& numerosAIgnorer) {
  if ((FVerificateursArticles.empty() && FVerificateursTable.empty()) || !options || options->GetOptions() == 0)
    return nullptr;
  const std::set<uint32_t> aIgnorer(numerosAIgnorer.begin(), numerosAIgnorer.end());
  std::vector<TRef<TRapportVerification>> rapports;
  if (TRef<IOptionsVerificationRapports> avecRapports = Supports<IOptionsVerificationRapports>(options))
    rapports = avecRapports->GetRapports();
  TRef<TOptionsVerificationArticle> opt = CreerRef<TOptionsVerificationArticle>(options->GetOptions(), rapports);
  const bool cout = OptionsLibrairies().database.coutVerificateurs;
  if (cout)
    for (auto& v : FVerificateursArticles) v->FTickCount = 0;
  const bool arretPremiere = opt->Contient(OV_ArreterPremiereErreur);
  const bool cedeLaMain = !opt->Contient(OV_Reparer) && !opt->Contient(OV_Complete);
  std::string texte;
  bool fin = false;
  for (uint32_t numero : FAcces->Numeros()) {
    if (!FAcces->Existe(numero)) continue;
    if (aIgnorer.count(numero)) {
      texte += Format(VerificateurTable_RS_NonVerifie, {std::string(NomClasse()), numero}) + "\r\n";
    } else {
      opt->SetInterrompu(false);
      for (auto& v : FVerificateursArticles) {
        const auto debut = std::chrono::steady_clock::now();
        TVerificationArticles::VerifierLArticleNumero(v.get(), numero, texte, opt.get());
        if (cout)
          v->FTickCount += static_cast<uint32_t>(
              std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count());
        if (opt->GetInterrompu()) {
          fin = arretPremiere;
          break;
        }
      }
      if (fin) break;
    }
    if ((numero + 1) % kPasTestEntreeVerification == 0 && cedeLaMain && EntreeEnAttente()()) break;
  }
  if (!fin) {
    for (auto& v : FVerificateursTable) {
      opt->FNombreCorrections = 0;
      opt->FContinuer = true;
      while (opt->FContinuer && !opt->GetInterrompu()) {
        TRef<IErreur> erreur = v->Tester(opt.get());
        if (!erreur) break;
        TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, erreur);
        if (arretPremiere) {
          opt->SetInterrompu(true);
          break;
        }
        if (!opt->Contient(OV_Reparer)) {
          opt->FContinuer = false;
          break;
        }
        if (opt->FNombreCorrections >= kMaxCorrectionsVerification) {
          texte += "\r\n" + Format(VerificationArticles_RS_CorrectionSansEffet, {opt->FNombreCorrections});
          break;
        }
        ++opt->FNombreCorrections;
        TRef<IErreur> correction = v->Corriger(opt.get());
        TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, correction);
      }
      if (opt->GetInterrompu() && arretPremiere) break;
    }
  }
  if (texte.empty()) return nullptr;
  return CreerErreurVerification(std::move(texte));
}

TRef<IErreur> TVerificateurTable::ReparerReferencesSansPerte(bool appliquer) {
  std::string texte;
  auto ligne = [&texte](std::string l) {
    if (!texte.empty()) texte += "\r\n";
    texte += std::move(l);
  };
  for (uint32_t numero : FAcces->Numeros()) {
    const void* article = FAcces->Contenu(numero);
    if (!article) continue;
    const TListeReferencements invalides = FXiObj->ReferencementsInvalides(article);
    for (const TReferencement* r : invalides) {
      const std::string champ = r->Champ() ? r->Champ()->FNomChamp : std::string();
      auto it = FCorrecteursArticles.find(r->Champ());
      auto* modification =
          it == FCorrecteursArticles.end() ? nullptr : dynamic_cast<TCorrecteurModification*>(it->second.get());
      if (!appliquer || !modification || !FAcces->Existe(numero)) {
        ligne(Format(VerificateurTable_RS_ReferenceSignalee, {NomClasseTable(), numero, champ}));
        continue;
      }
      TRef<ITransactionBase> transaction = FBaseXi ? FBaseXi->CreerTransaction(false) : nullptr;
      TRef<IErreur> resultat;
      try {
        resultat = modification->Corriger(numero);
      } catch (...) {
        if (transaction) transaction->Rollback();
        throw;
      }
      if (transaction) transaction->Commit();
      ligne(Format(VerificateurTable_RS_ReferenceCorrigee,
                   {NomClasseTable(), numero, champ, resultat ? resultat->GetTexte() : std::string()}));
    }
  }
  if (texte.empty()) return nullptr;
  return CreerErreurVerification(std::move(texte));
}

void TVerificateurTable::ChercherCoutMaximum(TVerificationArticle*& verification, uint32_t& maximum,
                                             int32_t& rang) const {
  for (size_t i = 0; i < FVerificateursArticles.size(); ++i)
    if (FVerificateursArticles[i]->FTickCount > maximum) {
      verification = FVerificateursArticles[i].get();
      maximum = verification->FTickCount;
      rang = static_cast<int32_t>(i);
    }
}

void TVerificateurTable::CorrigerAvecOptions(TRef<IResultat>& liste) {
  TRef<IOptionsVerificationRapports> options = CreerOptionsVerification(OV_Reparer | OV_Automatique | OV_Complete);
  TRef<IErreur> resultat = VerifierReferencements(options.get(), nullptr);
  if (resultat) {
    if (TRef<IErreur> metier = VerifierSpecifiques(options.get(), {})) resultat->AjouterResultat(metier.get());
  } else {
    resultat = VerifierSpecifiques(options.get(), {});
  }
  if (!resultat) return;
  if (!liste) liste = CreerErreur(LireChaine(VerificateurTable_RS_ResumeCorrections));
  liste->AjouterResultat(resultat.get());
}

}  // namespace korvo
