// The sent-letter service over a served base in a temporary folder: its contract, a letter created with its
// document and fetched back, the refusals of a creation (nothing made), the deletion mode of the documents' files,
// deletions by date and by batch, the detachment of a deleted person, and the remote guard.
#include "planning/entites/ImplServiceZK_LettreEnvoyee.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "JournauxEssai.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_Ressource.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class ServiceLettreEnvoyee : public EntitesServies {
 protected:
  ServiceLettreEnvoyee() {
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
    AppelEnTransaction(*Xi, [&] {
      Eleve = P->Eleve("Sand");
      Professeur = P->Ressource(TypeGenreRessource::Professeur, "Hugo");
    });
  }
  static std::vector<uint8_t> Octets(std::string_view ATexte) { return {ATexte.begin(), ATexte.end()}; }
  // A letter from the teacher to the student, sent that day.
  uint32_t Lettre(const std::string& ANom, double ADate, const std::string& ADocument = "%PDF-1.4 lettre") {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      std::ignore = Service->Creer(ANom, Octets(ADocument), GI_Etudiant, "Sand George", Eleve, GI_Enseignant, "Hugo",
                                   "", Professeur, CM_Absence, TDateTime(ADate), "Absence", 0, 0,
                                   MediaLettreEnvoyee({MLE_Lettre}), n);
    });
    return n;
  }
  const TypeLettreEnvoyeeCP& Contenu(uint32_t ALettre) { return *Xi->XiLettreEnvoyee->Contenu(ALettre); }
  fs::path CheminDocument(uint32_t AFichier) {
    return fs::path(Xi->XiFichierExterne->GetRepertoireRacine(GFE_LettreEnvoyee)) /
           Xi->XiFichierExterne->Contenu(AFichier)->CheminRelatif;
  }
  // The call, its invalid-reference refusal raised as "référence invalide".
  static std::function<void()> Reference(std::function<void()> AAppel) {
    return [AAppel] {
      try {
        AAppel();
      } catch (const EExceptionReferencementInvalide&) {
        throw Exception("référence invalide");
      }
    };
  }
  bool Mode(bool AOn) {
    bool precedent = false;
    std::ignore = Service->ChangeModeSuppressionFichierExterne(AOn, precedent);
    return precedent;
  }

  uint32_t Eleve = 0, Professeur = 0;
  TRef<IServiceLettreEnvoyee> Service{korvo::ServiceLettreEnvoyee(*Liste)};
};

TEST_F(ServiceLettreEnvoyee, ContratEtAccesseurs) {
  EXPECT_EQ(IServiceLettreEnvoyeeCP::IID.EnChaine(), "{37557083-4338-4BE0-AAA0-AABC05773E2F}");
  TXiLettreEnvoyee* xi = Xi->XiLettreEnvoyee;
  VerifierContrat<IServiceLettreEnvoyee>(
      "{38A4B43E-6D70-4341-9A53-C84DB226E520}",
      {"ModifierLettreType", "ModifierLettreTypeTableau", "ModifierDateEnvoi", "ModifierMedia", "ModifierMediaTableau",
       "ChangeModeSuppressionFichierExterne", "SupprimerToutesAvant", "Supprimer", "SupprimerTableau",
       "SupprimerToutes", "Creer", "GererSuppressionCibleOuDestinataire"},
      {{"ModifierLettreType", "ANumeroLettreEnvoyee", xi},
       {"ModifierLettreType", "ANumeroLettreType", Xi->XiLettreType},
       {"ModifierLettreTypeTableau", "ATableauLettresEnvoyees.Elements", xi},
       {"ModifierDateEnvoi", "ANumeroLettreEnvoyee", xi},
       {"ModifierMediaTableau", "ATableauLettresEnvoyees.Elements", xi},
       {"Supprimer", "ANumeroLettreEnvoyee", xi},
       {"SupprimerTableau", "ATableauLettresEnvoyees.Elements", xi},
       {"Creer", "ANumeroLettreType", Xi->XiLettreType},
       {"Creer", "ANumeroEntete", Xi->XiEntete},
       {"Creer", "ANumeroCree", xi}});
  // The people by number and genre.
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLettreEnvoyee>();
  for (const auto& [methode, parametre] :
       {std::pair{"Creer", "ANumeroDestinataire"}, std::pair{"Creer", "ANumeroCible"},
        std::pair{"GererSuppressionCibleOuDestinataire", "ANumeroCibleOuDestinataire"}}) {
    SCOPED_TRACE(parametre);
    TypeListeDescripteurs descripteurs;
    ASSERT_TRUE(info->GetInfoMethodeDeNom(methode)->GetListeInfoParametreDeNom(parametre, descripteurs));
    EXPECT_NE(dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(descripteurs.front()->FSerialisateur.get()), nullptr);
  }
  VerifierContrat<IServiceLettreEnvoyeeServeur>("{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}", {"RecupererStreamFichier"},
                                                {{"RecupererStreamFichier", "ANumeroLettreEnvoyee", xi}});
  EXPECT_EQ(InfoServiceInvocable<IServiceLettreEnvoyeeServeur>()
                ->GetInfoMethodeDeNom("RecupererStreamFichier")
                ->FAutorisationsSpeciales,
            12);
  ASSERT_NE(dynamic_cast<TServiceLettreEnvoyee*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceLettreEnvoyee(*Xi).get(), Service.get());
  EXPECT_EQ(Liste->GetProxy(IServiceLettreEnvoyeeServeur::IID)->TypesClients(), MasqueClientsPlanning);
}

// Created from the network with its document, which comes back byte for byte; the record as a client fills it.
TEST_F(ServiceLettreEnvoyee, CreationEtDocument) {
  Connecter(Modification);
  std::string document("%PDF-1.4\0\x01\xFFlettre", 17);
  uint32_t lettre = 0;
  EXPECT_FALSE(Distant<IServiceLettreEnvoyee>()->Creer(
      "convocation.pdf", Octets(document), GI_Parent, "M. Sand", 0, GI_Etudiant, "Sand", "2nde A", Eleve,
      CM_Absenteisme, TDateTime(46000.5), "Convocation", 0, 0, MediaLettreEnvoyee({MLE_Lettre, MLE_Courriel}), lettre));
  ASSERT_NE(lettre, 0u);
  const TypeLettreEnvoyeeCP& l = Contenu(lettre);
  EXPECT_EQ(l._GenreDestinataire, GI_Parent);
  EXPECT_EQ(l.NomDestinataire, "M. Sand");
  EXPECT_EQ(l._GenreCible, GI_Etudiant);
  EXPECT_EQ(l.NumeroCible, Eleve);
  EXPECT_EQ(l.NomClasseCible, "2nde A");
  EXPECT_EQ(l._Categorie, CM_Absenteisme);
  EXPECT_EQ(l.DateEnvoi, TDateTime(46000.5));
  EXPECT_EQ(l.LibelleLettreType, "Convocation");
  EXPECT_EQ(l.ProduitEnvoyeur, 4);
  EXPECT_EQ(l.Media, 3);
  const TypeFichierExterne* fichier = Xi->XiFichierExterne->Contenu(l.NumeroFichierExterne);
  ASSERT_TRUE(fichier);
  EXPECT_EQ(fichier->Genre, GFE_LettreEnvoyee);
  EXPECT_EQ(fichier->CheminRelatif, "convocation.pdf");
  EXPECT_TRUE(fs::exists(CheminDocument(l.NumeroFichierExterne)));
  std::vector<uint8_t> lu;
  EXPECT_FALSE(Distant<IServiceLettreEnvoyeeServeur>()->RecupererStreamFichier(lettre, lu));
  EXPECT_EQ(lu, Octets(document));
  EXPECT_EQ(Refus([&] { std::ignore = ServiceLettreEnvoyeeServeur(*Xi)->RecupererStreamFichier(lettre + 1, lu); }),
            "Exception: Article inexistant");
}

// A refused creation makes nothing: no letter, no external file, no file on disk.
TEST_F(ServiceLettreEnvoyee, CreationsRefusees) {
  uint32_t n = 0;
  const auto creer = [&](const std::string& ANom, TypeGenreIndividu AGenre, TypeCategorieMessage ACategorie,
                         uint32_t ADestinataire, uint32_t ALettreType) {
    return [=, &n, this] {
      std::ignore = Service->Creer(ANom, Octets("x"), AGenre, "Sand", ADestinataire, GI_Enseignant, "Hugo", "",
                                   Professeur, ACategorie, TDateTime(46000), "", ALettreType, 0, 0, n);
    };
  };
  const auto fichiers = Articles(Xi->XiFichierExterne);
  VerifierRefus(Xi->XiLettreEnvoyee,
                {{"nom vide", creer("", GI_Etudiant, CM_Divers, Eleve, 0), "TResultatBaseContexteIncorrect"},
                 {"genre hors limites", creer("a.pdf", static_cast<TypeGenreIndividu>(6), CM_Divers, Eleve, 0),
                  "Exception: Valeur hors limites"},
                 {"catégorie hors limites", creer("a.pdf", GI_Etudiant, static_cast<TypeCategorieMessage>(5), Eleve, 0),
                  "Exception: Valeur hors limites"},
                 {"destinataire inconnu", Reference(creer("a.pdf", GI_Etudiant, CM_Divers, Eleve + 100, 0)),
                  "Exception: référence invalide"},
                 {"modèle inconnu", Reference(creer("a.pdf", GI_Etudiant, CM_Divers, Eleve, 99)),
                  "Exception: référence invalide"}});
  EXPECT_EQ(Articles(Xi->XiFichierExterne), fichiers);
  const fs::path racine = Xi->XiFichierExterne->GetRepertoireRacine(GFE_LettreEnvoyee);
  EXPECT_FALSE(fs::exists(racine / "a.pdf"));
}

// From the network the file name is a plain name; in the process it is kept as given.
TEST_F(ServiceLettreEnvoyee, NomDeFichierDUnClient) {
  Connecter(Modification);
  uint32_t n = 0;
  const auto creer = [&](const std::string& ANom) {
    return TexteRefus(*Xi, [&] {
      std::ignore =
          Distant<IServiceLettreEnvoyee>()->Creer(ANom, Octets("x"), GI_Etudiant, "Sand", Eleve, GI_Enseignant, "Hugo",
                                                  "", 0, CM_Divers, TDateTime(46000), "", 0, 0, 0, n);
    });
  };
  for (const std::string& nom : {std::string("../x"), std::string("a/b.pdf"), std::string("a\\b.pdf"),
                                 std::string(".."), std::string("."), std::string("a\tb.pdf"), std::string(201, 'x')}) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(creer(nom), "Contexte d'appel incorrect");
  }
  EXPECT_EQ(Xi->XiLettreEnvoyee->Numeros().Items().size(), 0u);
  EXPECT_EQ(creer(std::string(196, 'y') + ".pdf"), "");
  EXPECT_EQ(creer("lettre d'Émile.pdf"), "");
  EXPECT_EQ(Xi->XiLettreEnvoyee->Numeros().Items().size(), 2u);
}

TEST_F(ServiceLettreEnvoyee, ModeDeSuppressionDesFichiers) {
  const uint32_t a = Lettre("a.pdf", 46000), b = Lettre("b.pdf", 46001), c = Lettre("c.pdf", 46002);
  const uint32_t fa = Contenu(a).NumeroFichierExterne, fb = Contenu(b).NumeroFichierExterne,
                 fc = Contenu(c).NumeroFichierExterne;
  const fs::path da = CheminDocument(fa), db = CheminDocument(fb), dc = CheminDocument(fc);
  // On at creation: the row and the file go.
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(a); }), "");
  EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(fa));
  EXPECT_FALSE(fs::exists(da));
  // Off: the row goes, the file stays on disk, also once the mode is back on; False the second time.
  EXPECT_TRUE(Mode(false));
  EXPECT_FALSE(Mode(false));
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(b); }), "");
  EXPECT_FALSE(Xi->XiLettreEnvoyee->ArticleExiste(b));
  EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(fb));
  EXPECT_TRUE(fs::exists(db));
  EXPECT_FALSE(Mode(true));
  EXPECT_EQ(Refus([&] { std::ignore = Service->Supprimer(c); }), "");
  EXPECT_FALSE(fs::exists(dc));
  EXPECT_TRUE(fs::exists(db));
}

TEST_F(ServiceLettreEnvoyee, SuppressionsParDateEtParTableau) {
  const uint32_t a = Lettre("a.pdf", 46000), b = Lettre("b.pdf", 46010), c = Lettre("c.pdf", 46020);
  TRef<IResultat> r;
  // Earlier than every letter: nothing, and no result.
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerToutesAvant(TDateTime(45000), OOT_ContinuerSiErreur); });
  EXPECT_FALSE(r);
  EXPECT_EQ(Xi->XiLettreEnvoyee->Numeros().Items().size(), 3u);
  // The letter dated on the limit is kept; the one before it counted alone.
  AppelEnTransaction(*Xi,
                     [&] { r = Service->SupprimerToutesAvant(TDateTime(46010), OOT_ContinuerSiErreurRetourSucces); });
  EXPECT_EQ(TBilanTableau(r).Succes, 1);
  EXPECT_FALSE(Xi->XiLettreEnvoyee->ArticleExiste(a));
  EXPECT_TRUE(Xi->XiLettreEnvoyee->ArticleExiste(b));
  // A number that is no letter ends a deletion batch (the call is undone), where the media batch records it.
  EXPECT_EQ(Refus([&] {
              std::ignore = Service->SupprimerTableau({b, a, c}, OOT_ContinuerSiErreur);
            }),
            "Exception: Article inexistant");
  EXPECT_TRUE(Xi->XiLettreEnvoyee->ArticleExiste(b));
  AppelEnTransaction(*Xi, [&] {
    r = Service->ModifierMediaTableau({b, a, c}, MediaLettreEnvoyee({MLE_Courriel}), OOT_ContinuerSiErreur);
  });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{a});
  EXPECT_EQ(Contenu(c).Media, MediaLettreEnvoyee({MLE_Courriel}));
  // The date and the template change; the template's label stays.
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierDateEnvoi(b, TDateTime(47000)); }), "");
  EXPECT_EQ(Contenu(b).DateEnvoi, TDateTime(47000));
  EXPECT_EQ(Refus(Reference([&] { std::ignore = Service->ModifierLettreType(b, 99); })),
            "Exception: référence invalide");
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierLettreType(b, 0); }), "");
  EXPECT_EQ(Contenu(b).LibelleLettreType, "Absence");
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerToutes(OOT_ContinuerSiErreur); });
  EXPECT_FALSE(r);
  EXPECT_TRUE(Xi->XiLettreEnvoyee->Numeros().Items().empty());
}

// A deleted person's letters keep the names and lose his number, in the right field of each.
TEST_F(ServiceLettreEnvoyee, DetachementDUnePersonne) {
  const uint32_t aLEleve = Lettre("a.pdf", 46000);
  uint32_t deLEleve = 0;
  AppelEnTransaction(*Xi, [&] {
    std::ignore = Service->Creer("b.pdf", Octets("b"), GI_Enseignant, "Hugo", Professeur, GI_Etudiant, "Sand", "",
                                 Eleve, CM_Divers, TDateTime(46000), "", 0, 0, 0, deLEleve);
  });
  AppelEnTransaction(*Xi, [&] { Service->GererSuppressionCibleOuDestinataire(GI_Etudiant, Eleve); });
  EXPECT_EQ(Contenu(aLEleve).NumeroDestinataire, 0u);
  EXPECT_EQ(Contenu(aLEleve).NomDestinataire, "Sand George");
  EXPECT_EQ(Contenu(aLEleve).NumeroCible, Professeur);
  EXPECT_EQ(Contenu(deLEleve).NumeroCible, 0u);
  EXPECT_EQ(Contenu(deLEleve).NumeroDestinataire, Professeur);
  // The teacher: his letters show recipient 0, his name kept.
  AppelEnTransaction(*Xi, [&] { Service->GererSuppressionCibleOuDestinataire(GI_Enseignant, Professeur); });
  EXPECT_EQ(Contenu(deLEleve).NumeroDestinataire, 0u);
  EXPECT_EQ(Contenu(deLEleve).NomDestinataire, "Hugo");
  EXPECT_EQ(Contenu(aLEleve).NumeroCible, 0u);
}

TEST_F(ServiceLettreEnvoyee, GardeDistante) {
  const uint32_t a = Lettre("a.pdf", 46000);
  const auto avant = Articles(Xi->XiLettreEnvoyee);
  Connecter(Consultation);
  bool precedent = false;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"suppression", [&] { std::ignore = Distant<IServiceLettreEnvoyee>()->Supprimer(a); }},
      {"date", [&] { std::ignore = Distant<IServiceLettreEnvoyee>()->ModifierDateEnvoi(a, TDateTime(1)); }},
      {"détachement",
       [&] { Distant<IServiceLettreEnvoyee>()->GererSuppressionCibleOuDestinataire(GI_Etudiant, Eleve); }},
      {"mode",
       [&] { std::ignore = Distant<IServiceLettreEnvoyee>()->ChangeModeSuppressionFichierExterne(false, precedent); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  EXPECT_EQ(Articles(Xi->XiLettreEnvoyee), avant);
  // Reading the document is open to every planning client.
  std::vector<uint8_t> lu;
  EXPECT_FALSE(Distant<IServiceLettreEnvoyeeServeur>()->RecupererStreamFichier(a, lu));
  // The deletion mode: refused to a user who may modify the base, an administrator's change journalled.
  Connecter(Modification);
  EXPECT_EQ(TexteRefus(*Xi, cas[3].Appel), "Droits insuffisants");
  EXPECT_TRUE(dynamic_cast<TServiceLettreEnvoyee*>(Service.get())->ModeSuppressionFichierExterne());
  TJournalCapture capture;
  // A user of the base's administrators' group (there is one of that kind).
  uint32_t administrateurs = 0;
  for (uint32_t g : base.Groupes()->Numeros().Items())
    if (base.Groupes()->Contenu(g)->Autorisations == GA_Admin) administrateurs = g;
  ASSERT_NE(administrateurs, 0u);
  Connecter(Utilisateur(administrateurs));
  EXPECT_FALSE(Distant<IServiceLettreEnvoyee>()->ChangeModeSuppressionFichierExterne(false, precedent));
  EXPECT_TRUE(precedent);
  EXPECT_FALSE(dynamic_cast<TServiceLettreEnvoyee*>(Service.get())->ModeSuppressionFichierExterne());
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  EXPECT_EQ(capture.journaux->Evenements[0].Categorie, "Base");
  EXPECT_NE(capture.journaux->Evenements[0].Information.find("désactivée"), std::string::npos);
  // In the process, no journal line.
  EXPECT_FALSE(Mode(true));
  EXPECT_EQ(capture.journaux->Evenements.size(), 1u);
}

}  // namespace
}  // namespace korvo::tests
