// The resource service: its registration (61 methods at 3..63, the article-number parameters by table), the field
// operations with their bounds, the identity rule by partition, renaming with the relations' copies, identifiers,
// the colour batch, the whole-record change, the rights of a consultation user and the operations not yet
// available.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "ClientOctetsEssai.h"
#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "RessourcesEssai.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/SerialisateurArticle.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

TEST(ServiceRessource, EnregistrementDesMethodesEtDesNumerosDArticles) {
  TRessourcesEssai e;
  EXPECT_TRUE(e.Liste.ProxyRecense(IServiceRessource::IID));
  EXPECT_EQ(IServiceRessource::IID.EnChaine(), "{32B01E50-A3AD-4153-90CA-120E403F01B4}");
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceRessource>();
  ASSERT_EQ(info->GetNombreMethodes(), 64);
  const std::map<int32_t, std::string> places = {{3, "CreerRessource"},
                                                 {12, "Modifier"},
                                                 {13, "ModifierNom"},
                                                 {33, "MettreAJourDomaineModifie"},
                                                 {41, "Supprimer"},
                                                 {57, "ModifierIdentifiantConnexion"},
                                                 {63, "ModifierTelephoneTableau"}};
  for (const auto& [indice, nom] : places) EXPECT_EQ(info->GetInfoMethodeDIndice(indice)->FNom, nom);

  // (method, parameter, stored table) transcribed from the registration rules.
  const std::tuple<const char*, const char*, TXiClientServeur_*> declarations[] = {
      {"CreerRessource", "ANumeroCree", e.Xi->XiRessource},
      {"CreerRessource", "ANumeroPartition", e.Xi->XiPartition},
      {"Dupliquer", "ANumeroRessource", e.Xi->XiRessource},
      {"Dupliquer", "ANumeroCree", e.Xi->XiRessource},
      {"CreationAutomatiqueTDOptions", "ATableauPartitions.Elements", e.Xi->XiPartition},
      {"CreationAutomatiqueTDOptions", "ATableauResultat.Elements", e.Xi->XiRessource},
      {"AjouterLien", "ANumeroRessource2", e.Xi->XiRessource},
      {"AjouterLien", "ANumeroCree", e.Xi->XiLiensPartie},
      {"AjouterMatiere", "ANumeroMatiere", e.Xi->XiMatiere},
      {"AjouterMatiere", "ANumeroRelationCreee", e.Xi->XiRelationRessourceMatiere},
      {"AjouterMatiereAuTableau", "ANumeroMatierePerso", e.Xi->XiMatiere},
      {"AjouterProtectionsAuTableau", "ATableauGroupes.Elements", e.Xi->XiCopieGroupeUtilisateur},
      {"AjouterProtectionsAuTableau", "ATableauUsers.Elements", e.Xi->XiCopieUtilisateur},
      {"ModifierNomTableau", "ATableauRessources.Elements", e.Xi->XiRessource},
      {"ModifierProprio", "ANumeroCopieUtilisateur", e.Xi->XiCopieUtilisateur},
      {"ModifierCalendrier", "ANumeroCalendrier", e.Xi->XiCalendrier},
      {"RecupererDisponibilitesDeClasseMere", "ATableauRessource.Elements", e.Xi->XiRessource},
      {"DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0", "ANumeroRessourceScr", e.Xi->XiRessource},
      {"DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0", "ANumeroRessourceDest", e.Xi->XiRessource},
      {"AjouterPartitionsAuTableau", "ATableauPartition.Elements", e.Xi->XiPartition},
      {"EnleverMatieresAuTableau", "ATableauMatieres.Elements", e.Xi->XiMatiere},
      {"SupprimerProtection", "ANumeroProtectionRessource", e.Xi->XiProtectionRessource},
      {"GenererAutomatiquementMotDePasseTableau", "ATableau.Elements", e.Xi->XiRessource},
      {"ModifierTelephoneTableau", "ATableau.Elements", e.Xi->XiRessource},
  };
  for (const auto& [methode, parametre, table] : declarations) {
    SCOPED_TRACE(std::string(methode) + "." + parametre);
    TInfoMethodeServiceInvocable* m = info->GetInfoMethodeDeNom(methode);
    ASSERT_NE(m, nullptr);
    TypeListeDescripteurs descripteurs;
    ASSERT_TRUE(m->GetListeInfoParametreDeNom(parametre, descripteurs));
    ASSERT_FALSE(descripteurs.empty());
    // The innermost descriptor first (an array's elements).
    auto* s = dynamic_cast<TSerialisateurNumeroArticle*>(descripteurs.front()->FSerialisateur.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NomTable(), NomStockageTable(table));
  }
  TypeListeDescripteurs record;
  ASSERT_TRUE(info->GetInfoMethodeDeNom("Modifier")->GetListeInfoParametreDeNom("ARessource", record));
  EXPECT_NE(dynamic_cast<TSerialisateurArticle*>(record.front()->FSerialisateur.get()), nullptr);
}

TEST(ServiceRessource, BornesDesChamps) {
  TRessourcesEssai e;
  const uint32_t prof = e.Ressource(Professeur, "Durand"), salle = e.Ressource(Salle, "S1");
  struct Cas {
    int32_t valeur;
    bool accepte;
  };
  for (const Cas c : {Cas{0, true}, Cas{10, true}, Cas{-1, false}, Cas{11, false}}) {
    SCOPED_TRACE(c.valeur);
    const std::string refus = e.Refus([&] { e.Service->ModifierMaxHeuresJour(prof, c.valeur); });
    EXPECT_EQ(refus, c.accepte ? "" : "TResultatBaseModificationElementImpossible");
    if (c.accepte) EXPECT_EQ(e.Lire(prof).MaxHeuresJour, c.valeur);
  }
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierEffectifSaisi(salle, 99999); }), "");
  EXPECT_EQ(e.Lire(salle).EffectifSaisi, 99999);
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierEffectifSaisi(salle, 100000); }), "TResultatBaseModificationImpossible");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierEffectifSaisi(prof, 20); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Lire(salle).EffectifSaisi, 99999);
  // Five days of ten places.
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMaxHeuresHebdo(prof, 51); }),
            "TResultatBaseModificationElementImpossible");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMaxHeuresHebdo(prof, 50); }), "");
  EXPECT_EQ(e.Lire(prof).MaxHeuresHebdo, 50);
  // Unknown numbers are refused before anything.
  EXPECT_NE(e.Refus([&] { e.Service->ModifierMaxHeuresJour(987654, 3); }), "");
}

TEST(ServiceRessource, RegleDIdentiteParPartitionEtCopiesDesRelations) {
  TRessourcesEssai e;
  const uint32_t classe = e.Ressource(Classe, "3A");
  const uint32_t p1 = e.Partition(classe, "P1"), p2 = e.Partition(classe, "P2");
  const uint32_t td1 = e.Ressource(TD, "Latin", "L"), td2 = e.Ressource(TD, "Grec", "L"),
                 td3 = e.Ressource(TD, "Grec", "L");
  e.MettreDansPartition(td1, p1);
  e.MettreDansPartition(td2, p1);
  e.MettreDansPartition(td3, p2);
  // td2 and td3 share name and code in different partitions: td1 may not take them in p1.
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierNom(td1, "Grec"); }), "TResultatBaseCreationImpossible");
  EXPECT_EQ(e.Lire(td1).Nom, "Latin");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierNom(td3, "Grec"); }), "");  // its own name: nothing to do
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCode(td3, "G"); }), "");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCode(td1, "G"); }), "");  // another partition's (Latin, G)? none

  // The copies of name and code in the relations, a relation of the resource with itself included.
  const uint32_t prof = e.Ressource(Professeur, "Martin", "MA"), salle = e.Ressource(Salle, "S1");
  uint32_t vers = 0, depuis = 0, soi = 0;
  AppelEnTransaction(*e.Xi, [&] {
    const auto relation = [&](uint32_t a, uint32_t b) {
      TypeRelationRessources r;
      e.Xi->XiRelationRessources->InitialiserArticle(r);
      r.GenreRessource1 = e.Lire(a).Genre;
      r.NumeroRessource1 = a;
      r.GenreRessource2 = e.Lire(b).Genre;
      r.NumeroRessource2 = b;
      return e.Xi->XiRelationRessources->CreerArticle(r);
    };
    vers = relation(prof, salle);
    depuis = relation(salle, prof);
    soi = relation(prof, prof);
  });
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierNom(prof, "Dupont"); }), "");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCode(prof, "DU"); }), "");
  const TXiRelationRessources& rel = *e.Xi->XiRelationRessources;
  EXPECT_EQ(rel.Contenu(vers)->NomRessource1, "Dupont");
  EXPECT_EQ(rel.Contenu(vers)->CodeRessource1, "DU");
  EXPECT_EQ(rel.Contenu(vers)->NomRessource2, "");
  EXPECT_EQ(rel.Contenu(depuis)->NomRessource2, "Dupont");
  EXPECT_EQ(rel.Contenu(soi)->NomRessource1, "Dupont");
  EXPECT_EQ(rel.Contenu(soi)->CodeRessource2, "DU");
}

TEST(ServiceRessource, IdentifiantsCouleursEtEnregistrementComplet) {
  TRessourcesEssai e;
  const uint32_t p1 = e.Ressource(Professeur, "A"), p2 = e.Ressource(Professeur, "B");
  const uint32_t classe = e.Ressource(Classe, "3A"), td = e.Ressource(TD, "T"), salle = e.Ressource(Salle, "S");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierIdentifiant(p1, "ID1"); }), "");
  // Held by another teacher: left as it is, no failure.
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierIdentifiant(p2, "ID1"); }), "");
  EXPECT_EQ(e.Lire(p2).Identifiant, "");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierIdentifiant(td, "X"); }), "");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierIdentifiant(classe, "X"); }), "TResultatBaseModificationImpossible");

  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->ModifierCouleurTableau({p1, classe, salle}, 0x123456, OOT_ContinuerSiErreurRetourSucces);
  });
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 3);
  EXPECT_EQ(e.Lire(classe).Couleur, 0x123456u);
  EXPECT_NE(e.Lire(p1).Couleur, 0x123456u);
  EXPECT_NE(e.Lire(salle).Couleur, 0x123456u);

  // The whole record: the genre is kept, the row's identifier is the stored one.
  TypeRessource copie = e.Lire(p1);
  copie.Genre = Salle;
  EXPECT_EQ(e.Refus([&] { e.Service->Modifier(p1, copie); }), "TResultatBaseContexteIncorrect");
  copie.Genre = static_cast<TypeGenreRessource>(6);
  EXPECT_EQ(e.Refus([&] { e.Service->Modifier(p1, copie); }), "TResultatBaseContexteIncorrect");
  copie = e.Lire(p1);
  const uint32_t ident = copie.Ident;
  copie.Ident = ident + 1000;
  copie.Prenom = "Paul";
  EXPECT_EQ(e.Refus([&] { e.Service->Modifier(p1, copie); }), "");
  EXPECT_EQ(e.Lire(p1).Prenom, "Paul");
  EXPECT_EQ(e.Lire(p1).Ident, ident);
  copie = e.Lire(p2);
  copie.Nom = "A";
  copie.Prenom = "Paul";
  EXPECT_EQ(e.Refus([&] { e.Service->Modifier(p2, copie); }), "TResultatBaseCreationImpossible");

  // Room memo and telephone: rooms only.
  EXPECT_EQ(e.Refus([&] { std::ignore = e.Service->ModifierMemoTableau({salle}, "m", OOT_AnnulerSiErreur); }), "");
  EXPECT_EQ(e.Lire(salle).Memo, "m");
  EXPECT_NE(e.Refus([&] { std::ignore = e.Service->ModifierTelephoneTableau({p1}, "01", OOT_AnnulerSiErreur); }), "");
}

TEST(ServiceRessource, IdentifiantsDeConnexionEtMotsDePasse) {
  TRessourcesEssai e;
  const uint32_t p1 = e.Ressource(Professeur, "A"), p2 = e.Ressource(Professeur, "B"),
                 classe = e.Ressource(Classe, "C");
  uint32_t a1 = 0;
  AppelEnTransaction(*e.Xi, [&] {
    for (const auto& [individu, login] : {std::pair{p1, "adupont"}, std::pair{p2, "bmartin"}}) {
      TypeAuthentifiant a;
      a.NumeroIndividu = individu;
      a.GenreConnexion = GConnex_Professeur;
      a.Login = TypeLoginChiffre::De(login);
      const uint32_t n = e.Xi->XiAuthentifiant->CreerArticle(a);
      if (individu == p1) a1 = n;
    }
  });
  const auto texte = [&](auto&& appel) {
    try {
      AppelEnTransaction(*e.Xi, appel);
    } catch (const EResultat& ex) {
      return ex.Resultat()->GetTexte();
    }
    return std::string();
  };
  EXPECT_EQ(texte([&] { e.Service->ModifierIdentifiantConnexion(p1, TypeLoginChiffre::De("   ")); }),
            "Modification impossible");
  EXPECT_EQ(texte([&] { e.Service->ModifierIdentifiantConnexion(p1, TypeLoginChiffre::De("bmartin")); }),
            "Cet identifiant est déjà utilisé !");
  EXPECT_EQ(texte([&] { e.Service->ModifierIdentifiantConnexion(p1, TypeLoginChiffre::De("adupont")); }), "");
  EXPECT_EQ(texte([&] { e.Service->ModifierIdentifiantConnexion(p1, TypeLoginChiffre::De("a du pont")); }), "");
  EXPECT_EQ(e.Xi->XiAuthentifiant->Contenu(a1)->Login.ValeurEnClair(), "adupont");
  EXPECT_EQ(texte([&] { e.Service->ModifierIdentifiantConnexion(classe, TypeLoginChiffre::De("x")); }),
            "Droits insuffisants");

  TypeMotDePasseChiffre sept, huit;
  sept.Affecter("abcdefg");
  huit.Affecter("abcdefgh");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMotDePasse(p1, sept, false); }),
            "TResultatBaseModificationElementImpossible");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMotDePasse(p1, huit, true); }), "");
  // Received reversible, stored sealed.
  EXPECT_EQ(e.Xi->XiAuthentifiant->Contenu(a1)->MotDePasse.Forme(), FMP_Scelle);
  EXPECT_TRUE(e.Xi->XiAuthentifiant->Contenu(a1)->MotDePasse.Verifier("abcdefgh"));
  EXPECT_EQ(texte([&] { e.Service->ModifierMotDePasse(classe, huit, false); }), "Contexte d'appel incorrect");
  TypeMotDePasseChiffre inconnu;
  inconnu.FValeurChiffree = {7, 1, 2, 3};
  EXPECT_EQ(texte([&] { e.Service->ModifierMotDePasse(p1, inconnu, false); }), "Contexte d'appel incorrect");

  // Generated: the alphabet only, no character twice; too short or too long refused.
  const std::string alphabet = std::string(TCustomCodage::AlphabetMajuscules) + TCustomCodage::AlphabetChiffres +
                               TCustomCodage::AlphabetMinuscules;
  for (int32_t longueur : {7, 65}) {
    TRef<IResultat> r;
    AppelEnTransaction(
        *e.Xi, [&] { r = e.Service->GenererAutomatiquementMotDePasseTableau({p1}, longueur, OOT_ContinuerSiErreur); });
    EXPECT_EQ(dynamic_cast<TResultatOperationTableau*>(r.get())->NombreSucces(), 0);
  }
  AppelEnTransaction(
      *e.Xi, [&] { std::ignore = e.Service->GenererAutomatiquementMotDePasseTableau({p1}, 12, OOT_AnnulerSiErreur); });
  EXPECT_EQ(e.Xi->XiAuthentifiant->Contenu(a1)->MotDePasse.Forme(), FMP_Scelle);
  const std::string code = e.Xi->XiAuthentifiant->Contenu(a1)->MotDePasse.ValeurEnClair();
  ASSERT_EQ(code.size(), 12u);
  EXPECT_EQ(std::set<char>(code.begin(), code.end()).size(), 12u);
  for (char c : code) EXPECT_NE(alphabet.find(c), std::string::npos) << c;

  // The teachers' publication sets the minimum: at 6, seven and six characters pass, five do not.
  AppelEnTransaction(*e.Xi, [&] {
    auto& web = *e.Xi->XiPublicationSurInternet;
    TypePublicationSurInternet espace;
    espace.Nom = "Espace";
    espace.Indice = HttpEspace_Enseignants;
    const uint32_t racine = web.IdentDeNumero(web.CreerArticle(espace));
    TypePublicationSurInternet longueur;
    longueur.IdentPere = racine;
    longueur.Nom = "LongueurMotDePasse";
    longueur.TypeVariable = TypeHttpCardinal;
    longueur.Valeur = longueur.ValeurParDefaut = "6";
    web.CreerArticle(longueur);
  });
  ASSERT_EQ(e.Xi->XiPublicationSurInternet->GetLongueurMotDePasse(), 6u);
  TypeMotDePasseChiffre six, cinq;
  six.Affecter("abcdef");
  cinq.Affecter("abcde");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMotDePasse(p1, sept, false); }), "");
  EXPECT_TRUE(e.Xi->XiAuthentifiant->Contenu(a1)->MotDePasse.Verifier("abcdefg"));
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMotDePasse(p1, six, false); }), "");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierMotDePasse(p1, cinq, false); }),
            "TResultatBaseModificationElementImpossible");
  EXPECT_TRUE(e.Xi->XiAuthentifiant->Contenu(a1)->MotDePasse.Verifier("abcdef"));
  TRef<IResultat> genere;
  AppelEnTransaction(*e.Xi, [&] {
    genere = e.Service->GenererAutomatiquementMotDePasseTableau({p1}, 6, OOT_ContinuerSiErreurRetourSucces);
  });
  auto* genereTableau = dynamic_cast<TResultatOperationTableau*>(genere.get());
  ASSERT_NE(genereTableau, nullptr);
  EXPECT_EQ(genereTableau->NombreSucces(), 1);
  EXPECT_EQ(e.Xi->XiAuthentifiant->Contenu(a1)->MotDePasse.ValeurEnClair().size(), 6u);
}

TEST(ServiceRessource, CalendrierDesClassesEtCursusEnleves) {
  TRessourcesVoisinsEssai e;
  uint32_t annuel = 0, semestres = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeCalendrier c;
    c.Libelle = "Annuel";
    c.EstParDefaut = true;
    annuel = e.Xi->XiCalendrier->CreerArticle(c);
    c.Libelle = "Semestres";
    c.EstParDefaut = false;
    semestres = e.Xi->XiCalendrier->CreerArticle(c);
  });
  const uint32_t classe = e.Ressource(Classe, "6A"), td = e.Ressource(TD, "G1"), prof = e.Ressource(Professeur, "P");
  const std::string retrait =
      "IServiceRessourceCursus.EnleverTousLesCursusDeLaRessource(" + std::to_string(classe) + ")";
  auto calendrier = [&](uint32_t ACalendrier) {
    e.Voisins.J.Appels.clear();
    return e.Refus([&] { e.Service->ModifierCalendrier(classe, ACalendrier); });
  };

  // 0 is the default calendar; a change removes the curricula, the same calendar touches nothing.
  EXPECT_EQ(calendrier(semestres), "");
  EXPECT_EQ(e.Lire(classe).NumeroCalendrier, semestres);
  EXPECT_EQ(e.Voisins.J.Appels, std::vector<std::string>{retrait});
  EXPECT_EQ(calendrier(0), "");
  EXPECT_EQ(e.Lire(classe).NumeroCalendrier, annuel);
  EXPECT_EQ(e.Voisins.J.Appels, std::vector<std::string>{retrait});
  EXPECT_EQ(calendrier(annuel), "");
  EXPECT_TRUE(e.Voisins.J.Appels.empty());

  // A failed removal of the curricula rolls the calendar back; an unknown calendar is refused before anything.
  e.Voisins.J.Lever = {"IServiceRessourceCursus.EnleverTousLesCursusDeLaRessource"};
  EXPECT_EQ(calendrier(semestres), "Exception: refusé : IServiceRessourceCursus.EnleverTousLesCursusDeLaRessource");
  EXPECT_EQ(e.Lire(classe).NumeroCalendrier, annuel);
  e.Voisins.J.Lever.clear();
  EXPECT_NE(calendrier(semestres + 100), "");
  EXPECT_TRUE(e.Voisins.J.Appels.empty());
  EXPECT_EQ(e.Lire(classe).NumeroCalendrier, annuel);

  // The batch: a teacher has no calendar.
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCalendrier(prof, semestres); }), "TResultatBaseContexteIncorrect");
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->ModifierCalendrierDuTableau({classe, td, prof}, semestres, OOT_ContinuerSiErreur);
  });
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(tableau->GetEchecs(), std::vector<uint32_t>{prof});
  EXPECT_EQ(e.Lire(classe).NumeroCalendrier, semestres);
  EXPECT_EQ(e.Lire(td).NumeroCalendrier, semestres);
}

using TDispo = std::tuple<int, int32_t, int32_t, std::string>;

TEST(ServiceRessource, DisponibilitesUnIntervalleOuUnParJour) {
  TRessourcesEssai e;
  const uint32_t a = e.Ressource(Professeur, "A"), b = e.Ressource(Professeur, "B"), c = e.Ressource(Professeur, "C");
  EXPECT_EQ(e.Ajouter(a, 0, 0, 2, 4), RMI_OK);
  EXPECT_EQ(e.Dispos(a), (std::vector<TDispo>{{GRDisponibilite, 2, 4, "[1..4]"}}));
  EXPECT_EQ(e.Ajouter(b, 0, 2, 2, 4), RMI_OK);
  EXPECT_EQ(e.Dispos(b), (std::vector<TDispo>{{GRDisponibilite, 2, 4, "[1..4]"},
                                              {GRDisponibilite, 12, 14, "[1..4]"},
                                              {GRDisponibilite, 22, 24, "[1..4]"}}));
  EXPECT_EQ(e.Ajouter(c, 0, 2, 0, 9), RMI_OK);
  EXPECT_EQ(e.Dispos(c), (std::vector<TDispo>{{GRDisponibilite, 0, 29, "[1..4]"}}));
  // Locked weeks are never changed; all locked: nothing, the outcome still reported.
  AppelEnTransaction(*e.Xi, [&] { e.Xi->ParametresTemps->SetDomaineVerrouillage(TypeDomaine::Intervalle(1, 4)); });
  const uint32_t d = e.Ressource(Professeur, "D");
  EXPECT_EQ(e.Ajouter(d, 1, 1, 0, 3), RMI_OK);
  EXPECT_TRUE(e.Dispos(d).empty());
  EXPECT_EQ(e.Enlever(c, 0, 2, 0, 9), RMI_OK);
  EXPECT_EQ(e.Dispos(c).size(), 1u);
}

TEST(ServiceRessource, DisponibilitesDemandesHorsGrilleRefusees) {
  TRessourcesEssai e;
  const uint32_t a = e.Ressource(Professeur, "A");
  struct Cas {
    int32_t j1, j2, p1, p2;
    int genre;
  };
  for (const Cas c : {Cas{-1, 0, 0, 1, 1}, Cas{0, 7, 0, 1, 1}, Cas{5, 5, 0, 1, 1}, Cas{0, 0, 0, 1000000000, 1},
                      Cas{0, 0, -1, 2, 1}, Cas{0, 0, 3, 2, 1}, Cas{2, 1, 0, 1, 1}, Cas{0, 0, 0, 1, 2}}) {
    SCOPED_TRACE(testing::Message() << c.j1 << " " << c.j2 << " " << c.p1 << " " << c.p2 << " " << c.genre);
    TypeResultatModificationDisponibilite issue = RMI_Erreur;
    EXPECT_NE(e.Refus([&] {
      std::ignore = e.Service->AjouterUneDisponibilite(a, static_cast<TypeGenreDisponibilite>(c.genre),
                                                       TypeDomaine::Intervalle(1, 4), c.j1, c.j2, c.p1, c.p2, issue);
    }),
              "");
  }
  EXPECT_TRUE(e.Dispos(a).empty());
}

TEST(ServiceRessource, DisponibilitesDesSallesMultiples) {
  TRessourcesEssai e;
  const uint32_t multiple = e.SalleMultiple("M", 2), s1 = e.Ressource(Salle, "S1"), s2 = e.Ressource(Salle, "S2");
  e.Contenir(multiple, s1);
  e.Contenir(multiple, s2);
  // A room whose multiple room is unavailable nowhere receives nothing.
  EXPECT_EQ(e.Ajouter(s1, 0, 0, 2, 4), RMI_Partielle);
  EXPECT_TRUE(e.Dispos(s1).empty());
  // The batch treats the multiple room first whatever the order.
  int32_t ok = 0, partiels = 0, proteges = 0;
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore =
        e.Service->AjouterUneDisponibiliteAuTableau({s1, multiple}, GRDisponibilite, TypeDomaine::Intervalle(1, 4), 0,
                                                    0, 2, 4, ok, partiels, proteges, OOT_ContinuerSiErreur);
  });
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(partiels, 0);
  EXPECT_EQ(e.Dispos(s1), (std::vector<TDispo>{{GRDisponibilite, 2, 4, "[1..4]"}}));
  EXPECT_EQ(e.Dispos(multiple), (std::vector<TDispo>{{GRDisponibilite, 2, 4, "[1..4]"}}));
  // Removing from the multiple room keeps the weeks where one of its rooms is unavailable.
  EXPECT_EQ(e.Enlever(multiple, 0, 0, 0, 9), RMI_Partielle);
  EXPECT_EQ(e.Dispos(multiple), (std::vector<TDispo>{{GRDisponibilite, 2, 4, "[1..4]"}}));
  EXPECT_EQ(e.Enlever(s1, 0, 0, 3, 3), RMI_OK);
  EXPECT_EQ(e.Enlever(multiple, 0, 0, 0, 9), RMI_Partielle);
  EXPECT_EQ(e.Dispos(multiple),
            (std::vector<TDispo>{{GRDisponibilite, 2, 2, "[1..4]"}, {GRDisponibilite, 4, 4, "[1..4]"}}));
  // Capacities: a multiple room of capacity 0 (unlimited) holding a room of 30.
  AppelEnTransaction(*e.Xi, [&] {
    TypeRessource r = e.Lire(s1);
    r.EffectifSaisi = 30;
    e.Xi->XiRessource->ModifierArticle(s1, r);
  });
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierEffectifSaisi(multiple, 40); }),
            "TResultatBaseModificationElementImpossible");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierEffectifSaisi(multiple, 30); }), "");
  EXPECT_EQ(e.Lire(multiple).EffectifSaisi, 30);
}

// After every random addition or removal, on the multiple room or one of its rooms, each unavailable (place, week)
// of a room is unavailable for the multiple room.
TEST(ServiceRessource, ProprieteSallesMultiples) {
  for (uint32_t graine : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(graine);
    TRessourcesEssai e;
    const uint32_t multiple = e.SalleMultiple("M", 3);
    std::vector<uint32_t> salles;
    for (const char* nom : {"S1", "S2", "S3"}) {
      salles.push_back(e.Ressource(Salle, nom));
      e.Contenir(multiple, salles.back());
    }
    const auto indisponibles = [&](uint32_t ARessource) {
      std::set<std::pair<int32_t, int32_t>> r;
      for (const auto& [genre, debut, fin, texte] : e.Dispos(ARessource)) {
        if (genre != GRDisponibilite) continue;
        TypeDomaine d;
        EXPECT_TRUE(d.FromString(texte));
        for (int32_t p = debut; p <= fin; ++p)
          for (int32_t w : d.ToDynArray()) r.emplace(p, w);
      }
      return r;
    };
    std::mt19937 alea(graine);
    const auto tirer = [&](int32_t n) { return static_cast<int32_t>(alea() % static_cast<uint32_t>(n)); };
    for (int pas = 0; pas < 40; ++pas) {
      const uint32_t cible = tirer(3) == 0 ? multiple : salles[tirer(3)];
      int32_t j1 = tirer(5), j2 = tirer(5), p1 = tirer(10), p2 = tirer(10);
      if (j1 > j2) std::swap(j1, j2);
      if (p1 > p2) std::swap(p1, p2);
      const int32_t w1 = 1 + tirer(6);
      const TypeDomaine semaines = TypeDomaine::Intervalle(w1, w1 + tirer(3));
      if (tirer(2) == 0)
        e.Ajouter(cible, j1, j2, p1, p2, semaines);
      else
        e.Enlever(cible, j1, j2, p1, p2, semaines);
      const auto mere = indisponibles(multiple);
      for (uint32_t s : salles)
        for (const auto& pw : indisponibles(s))
          ASSERT_TRUE(mere.count(pw)) << "pas " << pas << " salle " << s << " place " << pw.first << " semaine "
                                      << pw.second;
    }
  }
}

TEST_F(ServiceRessourceDroits, ProtectionsSansAdministrateursNiConsultation) {
  const uint32_t modif = CopieGroupe(Groupe(GA_Modif, {})), consult = CopieGroupe(Groupe(GA_Consult, {}));
  const uint32_t superviseur = CopieUtilisateur(base.Utilisateurs()->PremierDeGenre(GU_SuperUtilisateur));
  const uint32_t standard = CopieUtilisateur(Utilisateur(Groupe(GA_Modif, {})));
  const uint32_t a = e.Ressource(Professeur, "A"), b = e.Ressource(Professeur, "B"), c = e.Ressource(Salle, "C");
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->AjouterProtectionsAuTableau({a, c}, {modif}, {standard}, OOT_ContinuerSiErreur);
  });
  EXPECT_EQ(Protections(a), 2u);
  EXPECT_EQ(Protections(c), 2u);
  // A consultation group, or the built-in administrator: the element is cancelled whole, not failed.
  struct Cas {
    std::vector<uint32_t> groupes, utilisateurs;
  };
  for (const Cas& cas : {Cas{{modif, consult}, {}}, Cas{{modif}, {superviseur}}}) {
    AppelEnTransaction(*e.Xi, [&] {
      r = e.Service->AjouterProtectionsAuTableau({b}, cas.groupes, cas.utilisateurs, OOT_ContinuerSiErreur);
    });
    auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
    ASSERT_NE(tableau, nullptr);
    EXPECT_EQ(tableau->GetAnnulations(), (std::vector<uint32_t>{b}));
    EXPECT_TRUE(tableau->GetEchecs().empty());
    EXPECT_EQ(Protections(b), 0u);
  }

  // All of a resource's protections removed; none left: no result.
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->EnleverToutesLesProtections(a, OOT_AnnulerSiErreur); });
  EXPECT_EQ(Protections(a), 0u);
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->EnleverToutesLesProtections(a, OOT_AnnulerSiErreur); });
  EXPECT_EQ(r.get(), nullptr);
}

TEST_F(ServiceRessourceDroits, UtilisateurEnConsultation) {
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  const uint32_t p1 = e.Ressource(Professeur, "A"), p2 = e.Ressource(Professeur, "B"),
                 p3 = e.Ressource(Professeur, "C"), groupe = e.Ressource(TypeGenreRessource::Groupe, "G");
  Connecter(lecteur);
  try {
    AppelEnTransaction(*e.Xi, [&] { e.Service->ModifierNom(p1, "Z"); });
    ADD_FAILURE() << "pas de refus";
  } catch (const EResultatAnnulation& ex) {
    EXPECT_EQ(ex.Resultat()->GetTexte(), "Droits insuffisants");
  }
  EXPECT_EQ(e.Lire(p1).Nom, "A");
  // Its own name needs no right.
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierNom(p1, "A"); }), "");

  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->ModifierNomTableau({p1, p2, p3}, "Z", OOT_ContinuerSiErreur); });
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 0);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{p1, p2, p3}));
  EXPECT_EQ(tableau->GetAnnulations(), (std::vector<uint32_t>{p1, p2, p3}));
  ASSERT_EQ(tableau->NombreResultats(), 3);
  for (const TRef<IResultat>& sous : tableau->GetResultats()) EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(sous));
  EXPECT_EQ(e.Lire(p2).Nom, "B");

  // A class's calendar needs the class right.
  const uint32_t classe = e.Ressource(Classe, "6A");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCalendrier(classe, 0); }), "TResultatBaseModificationImpossible");

  // Groups have no right of their own.
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierNom(groupe, "H"); }), "");
  EXPECT_EQ(e.Lire(groupe).Nom, "H");
}

// The text of a refusal; a batch's is its first element's.
std::string TexteRefus(IResultat* AResultat) {
  if (auto* tableau = dynamic_cast<TResultatOperationTableau*>(AResultat); tableau && tableau->NombreResultats())
    return tableau->GetResultats().front()->GetTexte();
  return AResultat->GetTexte();
}

// Called from the network (through the argument bytes), operations that test no right in process are held to the
// modification right of the resource's genre, and Modifier to the resource's protection: refused, nothing written.
TEST_F(ServiceRessourceDroits, GardeDesAppelsDistants) {
  const uint32_t prof = e.Ressource(Professeur, "A"), libre = e.Ressource(Professeur, "B");
  const uint32_t salle = e.Ressource(Salle, "S1");
  const uint32_t autres = CopieGroupe(Groupe(GA_Modif, {}));
  uint32_t protection = 0;
  AppelEnTransaction(*e.Xi, [&] {
    // A room of restricted access, reserved to another group.
    TypeRessource s = e.Lire(salle);
    s.Protection = AccesProtege;
    e.Xi->XiRessource->ModifierArticle(salle, s);
    TypeProtectionRessource p;
    p.GenreRessource = Salle;
    p.NumeroRessource = salle;
    p.Administre.Genre = Grp;
    p.Administre.NumeroAdministre = autres;
    e.Xi->XiProtectionRessource->CreerArticle(p);
    p.GenreRessource = Professeur;
    p.NumeroRessource = prof;
    p.Administre.Genre = Grp;
    p.Administre.NumeroAdministre = autres;
    protection = e.Xi->XiProtectionRessource->CreerArticle(p);
  });
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  const uint32_t modificateur = UtilisateurTousDroits(GA_Modif);
  std::ignore = CopieUtilisateur(modificateur);
  // The base knows the connected user (the protection test reads its copy).
  e.Xi->XiCopieUtilisateur->GestionUtilisateurConnecte = TRef<IGestionUtilisateurConnecte>(Connecte.get());
  // Served with its network base, as the records of Modifier need.
  TNetBaseZK net(e.Xi.get());
  TListeProxiesServicesInvocables liste;
  TRef<TServiceRessource> service{TServiceInvocable::CreerService<TServiceRessource>(&liste, &net, e.Xi.get())};
  TRef<IServiceRessource> distant = ClientOctets<IServiceRessource>(&liste, {}, net.GetContexteSerialisation().get());
  using TAppel = std::function<TRef<IResultat>()>;
  const std::vector<std::tuple<std::string, uint32_t, TAppel, std::string>> cas = {
      {"AjouterProtectionsAuTableau", lecteur,
       [&] { return distant->AjouterProtectionsAuTableau({libre}, {autres}, {}, OOT_AnnulerSiErreur); },
       "Droits insuffisants"},
      {"EnleverProtections", lecteur,
       [&] { return distant->EnleverProtections(prof, {autres}, {}, OOT_AnnulerSiErreur); }, "Droits insuffisants"},
      {"EnleverProtectionsAuTableau", lecteur,
       [&] { return distant->EnleverProtectionsAuTableau({prof}, {autres}, {}, OOT_AnnulerSiErreur); },
       "Droits insuffisants"},
      {"EnleverToutesLesProtections", lecteur,
       [&] { return distant->EnleverToutesLesProtections(prof, OOT_AnnulerSiErreur); }, "Droits insuffisants"},
      {"SupprimerProtection", lecteur,
       [&] {
         distant->SupprimerProtection(protection);
         return TRef<IResultat>();
       },
       "Droits insuffisants"},
      {"MettreAJourDomaineModifie", lecteur,
       [&] {
         distant->MettreAJourDomaineModifie(prof, true, TypeDomaine::Intervalle(1, 4));
         return TRef<IResultat>();
       },
       "Droits insuffisants"},
      {"Modifier protégé", modificateur,
       [&] {
         TypeRessource r = e.Lire(salle);
         r.Nom = "Z";
         distant->Modifier(salle, r);
         return TRef<IResultat>();
       },
       "Article protégé"},
  };
  for (const auto& [nom, utilisateur, appelDistant, attendu] : cas) {
    SCOPED_TRACE(nom);
    Connecter(utilisateur);
    const TAppel& appel = appelDistant;
    const uint64_t avant = EmpreintePlanning(*e.Xi);
    std::string texte;
    try {
      AppelEnTransaction(*e.Xi, [&] {
        if (TRef<IResultat> r = appel(); r && r->EstErreur()) texte = TexteRefus(r.get());
      });
    } catch (const EResultat& ex) {
      texte = TexteRefus(ex.Resultat().get());
    } catch (const Exception& ex) {
      texte = ex.Message();
    }
    EXPECT_EQ(texte, attendu);
    EXPECT_EQ(EmpreintePlanning(*e.Xi), avant);
    EXPECT_EQ(Protections(prof), 1u);
    EXPECT_EQ(Protections(libre), 0u);
    EXPECT_EQ(e.Lire(prof).Nom, "A");
    EXPECT_EQ(e.Lire(salle).Nom, "S1");
  }
  // In process the protections need no right.
  Connecter(lecteur);
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerProtection(protection); }), "");
  EXPECT_EQ(Protections(prof), 0u);
  e.Xi->XiCopieUtilisateur->GestionUtilisateurConnecte = nullptr;
}

}  // namespace
}  // namespace korvo::tests
