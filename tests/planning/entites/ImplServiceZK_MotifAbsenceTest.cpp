// The absence-reason service: its contract, the single changes, the one default reason, the batches that drop
// their result, the deletion batch that passes over the default reason, the default rows and the remote guard.
#include "planning/entites/ImplServiceZK_MotifAbsence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/stockage/NetTableZK_Eleve.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

class ServiceMotifAbsence : public EntitesServies {
 protected:
  // The initial reasons, made as the stored base makes them when it verifies its initial articles (through the
  // reasons' storage service, the real one).
  ServiceMotifAbsence() {
    AppelEnTransaction(
        *Xi, [&] { korvo::Creer<TGestionnaireArticlesInitiauxMotifAbsence>(Xi.get())->AjouterArticlesInitiaux(0); });
  }
  uint32_t Motif(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Service->Creer(ALibelle, n); });
    return n;
  }
  const TypeMotifAbsence& Contenu(uint32_t AMotif) { return *Xi->XiMotifAbsence->Contenu(AMotif); }
  // The reasons marked as default.
  std::vector<uint32_t> ParDefaut() {
    std::vector<uint32_t> r;
    for (uint32_t n : Xi->XiMotifAbsence->Numeros())
      if (Contenu(n).EstParDefaut) r.push_back(n);
    return r;
  }

  TRef<IServiceMotifAbsence> Service{korvo::ServiceMotifAbsence(*Liste)};
};

TEST_F(ServiceMotifAbsence, ContratEtArticlesInitiaux) {
  TXiMotifAbsence* xi = Xi->XiMotifAbsence;
  std::vector<TypeDeclarationNumero> declarations = {{"CreerSurModele", "ANumeroCree", xi},
                                                     {"Creer", "ANumeroCree", xi}};
  for (const char* m : {"ModifierLibelle", "ModifierCouleur", "ModifierParDefaut", "ModifierStatut",
                        "ModifierEstParDefaut", "ModifierLettreTypeEleve", "ModifierLettreTypeResponsable",
                        "ModifierSMSTypeEleve", "ModifierSMSTypeResponsable", "Supprimer"})
    declarations.push_back({m, "ANumeroMotifAbsence", xi});
  for (const char* m : {"ModifierTableauCouleur", "ModifierTableauStatut", "SupprimerTableau"})
    declarations.push_back({m, "ATableauMotifsAbsence.Elements", xi});
  for (const char* m : {"ModifierLettreTypeEleve", "ModifierLettreTypeResponsable"})
    declarations.push_back({m, "ANumeroLettreType", Xi->XiLettreType});
  for (const char* m : {"ModifierSMSTypeEleve", "ModifierSMSTypeResponsable"})
    declarations.push_back({m, "ANumeroSMSType", Xi->XiSMSType});
  EXPECT_EQ(IServiceMotifAbsence::IID.EnChaine(), "{9FAE80E3-EA11-47D6-B5D5-2A6E2D9C4FEA}");
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMotifAbsence>();
  const char* methodes[] = {"CreerSurModele",
                            "Creer",
                            "ModifierLibelle",
                            "ModifierCouleur",
                            "ModifierTableauCouleur",
                            "ModifierParDefaut",
                            "ModifierStatut",
                            "ModifierTableauStatut",
                            "ModifierEstParDefaut",
                            "ModifierLettreTypeEleve",
                            "ModifierLettreTypeResponsable",
                            "ModifierSMSTypeEleve",
                            "ModifierSMSTypeResponsable",
                            "Supprimer",
                            "SupprimerTableau"};
  ASSERT_EQ(info->GetNombreMethodes(), 3 + 15);
  for (int32_t i = 0; i < 15; ++i) EXPECT_EQ(info->GetInfoMethodeDIndice(3 + i)->FNom, methodes[i]);
  for (const TypeDeclarationNumero& d : declarations) VerifierDeclarationsNumeros(info.get(), {d});
  EXPECT_EQ(korvo::ServiceMotifAbsence(*Xi).get(), Service.get());
  // The default rows go through it; the base made eleven reasons, the first the default.
  IStockageMotifAbsence& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceMotifAbsence();
  EXPECT_EQ(dynamic_cast<TServiceMotifAbsence*>(&stockage), dynamic_cast<TServiceMotifAbsence*>(Service.get()));
  EXPECT_EQ(Xi->XiMotifAbsence->Numeros().Items().size(), 11u);
  EXPECT_EQ(ParDefaut().size(), 1u);
}

TEST_F(ServiceMotifAbsence, ModificationsSimples) {
  uint32_t lettre = 0, sms = 0;
  AppelEnTransaction(*Xi, [&] {
    TypeFichierExterne f;
    f.Genre = 2;
    f.CheminRelatif = "Convocation.rtf";
    TypeLettreTypeCP l;
    Xi->XiLettreType->InitialiserArticle(l);
    l.Libelle = "Convocation";
    l.NumeroFichierExterne = Xi->XiFichierExterne->CreerArticle(f);
    lettre = Xi->XiLettreType->CreerArticle(l);
    TypeSMSTypeCP s;
    Xi->XiSMSType->InitialiserArticle(s);
    s.Libelle = "Absence";
    sms = Xi->XiSMSType->CreerArticle(s);
  });
  const uint32_t n = Motif("Retard de train");
  TypeMotifAbsence attendu = Contenu(n);
  EXPECT_EQ(attendu.Libelle, "Retard de train");
  AppelEnTransaction(*Xi, [&] {
    Service->ModifierLibelle(n, "Grève");
    Service->ModifierCouleur(n, 0x00FF00);
    Service->ModifierStatut(n, true);
    Service->ModifierLettreTypeEleve(n, lettre);
    Service->ModifierLettreTypeResponsable(n, lettre);
    Service->ModifierSMSTypeEleve(n, sms);
    Service->ModifierSMSTypeResponsable(n, sms);
  });
  attendu.Libelle = "Grève";
  attendu.Couleur = 0x00FF00;
  attendu.EstJustifie = true;
  attendu.LettreTypeEleve = attendu.LettreTypeResponsable = lettre;
  attendu.SMSTypeEleve = attendu.SMSTypeResponsable = sms;
  EXPECT_EQ(Contenu(n), attendu);
  // The record as given, its identifier ignored.
  TypeMotifAbsence modele = attendu;
  modele.Ident = 999;
  modele.Libelle = "Copie";
  uint32_t copie = 0;
  AppelEnTransaction(*Xi, [&] { Service->CreerSurModele(modele, copie); });
  EXPECT_NE(copie, 999u);
  EXPECT_EQ(Contenu(copie).SMSTypeResponsable, sms);
  VerifierRefus(Xi->XiMotifAbsence,
                {{"libellé pris", [&] { Service->ModifierLibelle(n, "Copie"); },
                  "Exception: Erreur : modification de l'article impossible"},
                 {"inexistant", [&] { Service->ModifierStatut(n + 99, false); }, "Exception: Article inexistant"},
                 {"modèle inconnu",
                  [&] {
                    try {
                      Service->ModifierSMSTypeEleve(n, sms + 9);
                    } catch (const EExceptionReferencementInvalide&) {
                      throw Exception("référence invalide");
                    }
                  },
                  "Exception: référence invalide"}});
}

// One default reason: made default again, the result is answered and nothing changes; another made default, by
// either method, is the only one.
TEST_F(ServiceMotifAbsence, MotifParDefaut) {
  const uint32_t defaut = ParDefaut().at(0), a = Motif("A"), b = Motif("B");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierParDefaut(defaut); });
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetTexte(), "Pour modifier le motif d'absence par défaut, vous devez désigner le nouveau.");
  EXPECT_NE(dynamic_cast<TResultatBaseAffectationMotifAbsenceParDefaut*>(r.get()), nullptr);
  EXPECT_EQ(ParDefaut(), std::vector<uint32_t>{defaut});
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierParDefaut(a); });
  EXPECT_FALSE(r);
  EXPECT_EQ(ParDefaut(), std::vector<uint32_t>{a});
  AppelEnTransaction(*Xi, [&] { Service->ModifierEstParDefaut(b, true); });
  EXPECT_EQ(ParDefaut(), std::vector<uint32_t>{b});
  AppelEnTransaction(*Xi, [&] { Service->ModifierEstParDefaut(b, false); });
  EXPECT_TRUE(ParDefaut().empty());
  // Without a default reason, the former one cannot be read.
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierParDefaut(a); }), "Exception: Article inexistant");
  EXPECT_TRUE(ParDefaut().empty());
}

TEST_F(ServiceMotifAbsence, Tableaux) {
  const uint32_t a = Motif("A"), b = Motif("B");
  // Failures passed over: the others change.
  AppelEnTransaction(*Xi, [&] { Service->ModifierTableauCouleur({a, b + 50, b}, 0x0000FF, OOT_ContinuerSiErreur); });
  EXPECT_EQ(Contenu(a).Couleur, 0x0000FF);
  EXPECT_EQ(Contenu(b).Couleur, 0x0000FF);
  // The first failure raises the partial result; the call is undone.
  EXPECT_EQ(Refus([&] {
              Service->ModifierTableauStatut({a, b + 50, b}, true, OOT_AnnulerSiErreur);
            }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_FALSE(Contenu(a).EstJustifie);
  AppelEnTransaction(*Xi, [&] { Service->ModifierTableauStatut({a, b}, true, OOT_ContinuerSiErreur); });
  EXPECT_TRUE(Contenu(a).EstJustifie && Contenu(b).EstJustifie);
}

// Every reason but the default goes; a reason an absence names fails, the others go.
TEST_F(ServiceMotifAbsence, SupprimerTableau) {
  const uint32_t utilise = Motif("Utilisé");
  AppelEnTransaction(*Xi, [&] {
    TypeAbsenceEleve a;
    Xi->XiAbsenceEleve->InitialiserArticle(a);
    a.NumeroEleve = P->Eleve("Sand");
    a.SemaineDebut = a.SemaineFin = 3;
    a.NumeroMotifAbsence = utilise;
    Xi->XiAbsenceEleve->CreerArticle(a);
  });
  const uint32_t defaut = ParDefaut().at(0);
  TRef<IResultat> r;
  AppelEnTransaction(
      *Xi, [&] { r = Service->SupprimerTableau(Xi->XiMotifAbsence->Numeros().Items(), OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  ASSERT_TRUE(bilan.Present);
  EXPECT_EQ(bilan.Succes, 10);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{utilise});
  EXPECT_EQ(Xi->XiMotifAbsence->Numeros().Items(), (std::vector<uint32_t>{defaut, utilise}));
  // All but the default: nothing to report.
  const uint32_t c = Motif("C");
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({defaut, c}, OOT_ContinuerSiErreur); });
  EXPECT_FALSE(r);
  EXPECT_EQ(Xi->XiMotifAbsence->Numeros().Items(), (std::vector<uint32_t>{defaut, utilise}));
}

// The result answered crosses the wire by its class name.
TEST_F(ServiceMotifAbsence, GardeDistante) {
  const uint32_t n = Motif("A"), defaut = ParDefaut().at(0);
  const auto avant = Articles(Xi->XiMotifAbsence);
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceMotifAbsence>()->Creer("B", cree); }},
      {"libellé", [&] { Distant<IServiceMotifAbsence>()->ModifierLibelle(n, "C"); }},
      {"par défaut", [&] { std::ignore = Distant<IServiceMotifAbsence>()->ModifierParDefaut(n); }},
      {"suppression", [&] { Distant<IServiceMotifAbsence>()->Supprimer(n); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Connecter(Consultation);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Articles(Xi->XiMotifAbsence), avant);
  }
  VerifierTousRefuses(Distant<IServiceMotifAbsence>()->SupprimerTableau({n}, OOT_ContinuerSiErreur), {n});
  Connecter(Modification);
  TRef<IResultat> r;
  EXPECT_EQ(TexteRefus(*Xi, [&] { r = Distant<IServiceMotifAbsence>()->ModifierParDefaut(defaut); }), "");
  ASSERT_TRUE(r);
  EXPECT_NE(dynamic_cast<TResultatBaseAffectationMotifAbsenceParDefaut*>(r.get()), nullptr);
  EXPECT_EQ(TexteRefus(*Xi, cas[0].Appel), "");
  EXPECT_NE(cree, 0u);
}

}  // namespace
}  // namespace korvo::tests
