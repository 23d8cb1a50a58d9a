// The sent-SMS service: its contract, the identifier drawn for an SMS recorded without one, the refusals of a
// creation, the template and delivery state, the deletions, the detachment of a deleted person and the remote guard.
#include "planning/entites/ImplServiceZK_SMSEnvoye.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/entites/RandomObjet.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

class ServiceSMSEnvoye : public EntitesServies {
 protected:
  ServiceSMSEnvoye() {
    AppelEnTransaction(*Xi, [&] {
      Eleve = P->Eleve("Sand");
      Professeur = P->Ressource(TypeGenreRessource::Professeur, "Hugo");
      TypeSMSTypeCP t;
      Xi->XiSMSType->InitialiserArticle(t);
      t.Libelle = "Retard";
      t.Texte = "Votre enfant est en retard";
      Modele = Xi->XiSMSType->CreerArticle(t);
    });
  }
  // An SMS about the target sent to the recipient.
  uint32_t SMS(const std::string& APNSMID, TypeGenreIndividu AGenreCible, uint32_t ACible,
               TypeGenreIndividu AGenreDestinataire, uint32_t ADestinataire, uint32_t AModele = 0) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      std::ignore =
          Service->Creer(APNSMID, TDateTime(46000.25), AGenreCible, "Sand", "2nde A", ACible, AGenreDestinataire,
                         "Hugo", "+33600000000", ADestinataire, "Retard", AModele, "Bonjour", n);
    });
    return n;
  }
  const TypeSMSEnvoyeCP& Contenu(uint32_t ASMS) { return *Xi->XiSMSEnvoye->Contenu(ASMS); }

  uint32_t Eleve = 0, Professeur = 0, Modele = 0;
  TRef<IServiceSMSEnvoye> Service{korvo::ServiceSMSEnvoye(*Liste)};
};

TEST_F(ServiceSMSEnvoye, ContratEtAccesseurs) {
  TXiSMSEnvoye* xi = Xi->XiSMSEnvoye;
  VerifierContrat<IServiceSMSEnvoye>(
      "{63A1C8E5-0B4F-4D27-93E8-A5D21F70B6C4}",
      {"ModifierSMSType", "ModifierSMSTypeTableau", "ModifierEtat", "Supprimer", "SupprimerTableau", "SupprimerTous",
       "Creer", "GererSuppressionCibleOuDestinataire"},
      {{"ModifierSMSType", "ANumeroSMSEnvoye", xi},
       {"ModifierSMSType", "ANumeroSMSType", Xi->XiSMSType},
       {"ModifierSMSTypeTableau", "ATableauSMSEnvoyes.Elements", xi},
       {"ModifierSMSTypeTableau", "ANumeroSMSType", Xi->XiSMSType},
       {"ModifierEtat", "ANumeroSMSEnvoye", xi},
       {"Supprimer", "ANumeroSMSEnvoye", xi},
       {"SupprimerTableau", "ATableauSMSEnvoyes.Elements", xi},
       {"Creer", "ANumeroSMSType", Xi->XiSMSType},
       {"Creer", "ANumeroCree", xi}});
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSMSEnvoye>();
  for (const auto& [methode, parametre] :
       {std::pair{"Creer", "ANumeroDestinataire"}, std::pair{"Creer", "ANumeroCible"},
        std::pair{"GererSuppressionCibleOuDestinataire", "ANumeroCibleOuDestinataire"}}) {
    SCOPED_TRACE(parametre);
    TypeListeDescripteurs descripteurs;
    ASSERT_TRUE(info->GetInfoMethodeDeNom(methode)->GetListeInfoParametreDeNom(parametre, descripteurs));
    EXPECT_NE(dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(descripteurs.front()->FSerialisateur.get()), nullptr);
  }
  EXPECT_EQ(InfoServiceInvocable<IServiceSMSEnvoyeCP>()->GetNombreMethodes(), 9);
  ASSERT_NE(dynamic_cast<TServiceSMSEnvoye*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceSMSEnvoye(*Xi).get(), Service.get());
}

// Without an identifier the server draws one: the local time on twelve digits, then ten digits whose first is 0;
// one already taken is drawn again. A given one another SMS holds is refused.
TEST_F(ServiceSMSEnvoye, IdentifiantDuMessage) {
  const std::regex forme(R"(^\d{12}0\d{9}$)");
  InitialiserGenerateurAleatoire(5);
  const uint32_t a = SMS("", GI_Etudiant, Eleve, GI_Enseignant, Professeur, Modele);
  InitialiserGenerateurAleatoire(5);
  const uint32_t b = SMS("", GI_Etudiant, Eleve, GI_Enseignant, Professeur);
  EXPECT_TRUE(std::regex_match(Contenu(a).PNSMID, forme)) << Contenu(a).PNSMID;
  EXPECT_TRUE(std::regex_match(Contenu(b).PNSMID, forme)) << Contenu(b).PNSMID;
  EXPECT_NE(Contenu(a).PNSMID, Contenu(b).PNSMID);
  EXPECT_EQ(TServiceSMSEnvoye::FormerPNSMID(EncoderDateHeure(2026, 3, 7, 9, 5, 4, 0), 42), "2603070905040000000042");
  // The record as a client fills it.
  const TypeSMSEnvoyeCP& s = Contenu(a);
  EXPECT_EQ(s.DateEnvoi, TDateTime(46000.25));
  EXPECT_EQ(s._GenreCible, GI_Etudiant);
  EXPECT_EQ(s.NumeroCible, Eleve);
  EXPECT_EQ(s._GenreDestinataire, GI_Enseignant);
  EXPECT_EQ(s.TelDestinataire, "+33600000000");
  EXPECT_EQ(s.NumeroSMSType, Modele);
  EXPECT_EQ(s.ProduitEnvoyeur, 4);
  EXPECT_EQ(s.CodeStatut, 0);
  EXPECT_FALSE(s.EstExtrait);
  // A given identifier is kept; twice, refused.
  const uint32_t c = SMS("PN-1", GI_Etudiant, Eleve, GI_Enseignant, 0);
  EXPECT_EQ(Contenu(c).PNSMID, "PN-1");
  EXPECT_EQ(Refus([&] { SMS("PN-1", GI_Etudiant, Eleve, GI_Enseignant, 0); }),
            "Exception: Erreur : création de l'article impossible");
}

TEST_F(ServiceSMSEnvoye, CreationsRefusees) {
  uint32_t n = 0;
  const auto creer = [&](const std::string& ATel, TypeGenreIndividu AGenre, uint32_t ACible, uint32_t AModele) {
    return [=, &n, this] {
      try {
        std::ignore = Service->Creer("", TDateTime(46000), AGenre, "Sand", "", ACible, GI_Parent, "M. Sand", ATel, 0,
                                     "", AModele, "Bonjour", n);
      } catch (const EExceptionReferencementInvalide&) {
        throw Exception("référence invalide");
      }
    };
  };
  VerifierRefus(Xi->XiSMSEnvoye,
                {{"téléphone vide", creer("", GI_Etudiant, Eleve, 0), "TResultatBaseContexteIncorrect"},
                 {"genre hors limites", creer("+33611", static_cast<TypeGenreIndividu>(9), Eleve, 0),
                  "Exception: Valeur hors limites"},
                 {"cible inconnue", creer("+33611", GI_Etudiant, Eleve + 50, 0), "Exception: référence invalide"},
                 {"modèle inconnu", creer("+33611", GI_Etudiant, Eleve, Modele + 1), "Exception: référence invalide"}});
}

TEST_F(ServiceSMSEnvoye, ModeleEtatEtSuppressions) {
  const uint32_t a = SMS("A", GI_Etudiant, Eleve, GI_Enseignant, Professeur, Modele),
                 b = SMS("B", GI_Etudiant, Eleve, GI_Enseignant, Professeur, Modele);
  // The template goes, its label stays; the state's three fields together.
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierSMSTypeTableau({a, b}, 0, OOT_ContinuerSiErreur); });
  EXPECT_FALSE(r);
  EXPECT_EQ(Contenu(a).NumeroSMSType, 0u);
  EXPECT_EQ(Contenu(a).LibelleSMSType, "Retard");
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierEtat(b, 3, "Numéro invalide", 0.07); }), "");
  EXPECT_EQ(Contenu(b).CodeStatut, 3);
  EXPECT_EQ(Contenu(b).Erreur, "Numéro invalide");
  EXPECT_EQ(Contenu(b).Cout, 0.07);
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierEtat(b + 9, 3, "", 0); }), "Exception: Article inexistant");
  // A number that is no SMS ends a batch; the call is undone.
  EXPECT_EQ(Refus([&] {
              std::ignore = Service->SupprimerTableau({a, b + 9}, OOT_ContinuerSiErreur);
            }),
            "Exception: Article inexistant");
  EXPECT_TRUE(Xi->XiSMSEnvoye->ArticleExiste(a));
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTous(OOT_ContinuerSiErreur); });
  EXPECT_FALSE(r);
  EXPECT_TRUE(Xi->XiSMSEnvoye->Numeros().Items().empty());
  // Nothing to delete: no result, except under OOT_ContinuerSiErreurRetourSucces.
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTous(OOT_ContinuerSiErreur); });
  EXPECT_FALSE(r);
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTous(OOT_ContinuerSiErreurRetourSucces); });
  const TBilanTableau bilan(r);
  EXPECT_TRUE(bilan.Present);
  EXPECT_EQ(bilan.Succes, 0);
}

// A student target of one SMS and recipient of another: the right number of each goes to 0, nothing else.
TEST_F(ServiceSMSEnvoye, DetachementDUnePersonne) {
  const uint32_t aPropos = SMS("A", GI_Etudiant, Eleve, GI_Enseignant, Professeur),
                 pourLui = SMS("B", GI_Enseignant, Professeur, GI_Etudiant, Eleve),
                 autre = SMS("C", GI_Enseignant, Professeur, GI_Enseignant, Professeur);
  const TypeSMSEnvoyeCP avantAutre = Contenu(autre);
  AppelEnTransaction(*Xi, [&] { Service->GererSuppressionCibleOuDestinataire(GI_Etudiant, Eleve); });
  EXPECT_EQ(Contenu(aPropos).NumeroCible, 0u);
  EXPECT_EQ(Contenu(aPropos).NumeroDestinataire, Professeur);
  EXPECT_EQ(Contenu(aPropos).NomCible, "Sand");
  EXPECT_EQ(Contenu(pourLui).NumeroDestinataire, 0u);
  EXPECT_EQ(Contenu(pourLui).NumeroCible, Professeur);
  EXPECT_EQ(Contenu(pourLui).TelDestinataire, "+33600000000");
  EXPECT_EQ(Contenu(autre), avantAutre);
}

TEST_F(ServiceSMSEnvoye, GardeDistante) {
  const uint32_t a = SMS("A", GI_Etudiant, Eleve, GI_Enseignant, Professeur);
  const auto avant = Articles(Xi->XiSMSEnvoye);
  uint32_t n = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création",
       [&] {
         std::ignore = Distant<IServiceSMSEnvoye>()->Creer("", TDateTime(1), GI_Etudiant, "", "", Eleve, GI_Parent, "",
                                                           "+33611", 0, "", 0, "", n);
       }},
      {"état", [&] { std::ignore = Distant<IServiceSMSEnvoye>()->ModifierEtat(a, 1, "", 0); }},
      {"suppression", [&] { std::ignore = Distant<IServiceSMSEnvoye>()->Supprimer(a); }},
      {"détachement", [&] { Distant<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(GI_Etudiant, Eleve); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Connecter(Consultation);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Articles(Xi->XiSMSEnvoye), avant);
  }
  // A batch from a consultation user: every element refused, in both lists.
  VerifierTousRefuses(Distant<IServiceSMSEnvoye>()->SupprimerTableau({a}, OOT_ContinuerSiErreur), {a});
  Connecter(Modification);
  EXPECT_EQ(TexteRefus(*Xi, cas[0].Appel), "");
  EXPECT_NE(n, 0u);
  EXPECT_EQ(TexteRefus(*Xi, cas[2].Appel), "");
  EXPECT_FALSE(Xi->XiSMSEnvoye->ArticleExiste(a));
}

}  // namespace
}  // namespace korvo::tests
