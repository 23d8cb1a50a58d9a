#include "planning/stockage/NetTableZK_Etablissements.h"

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/stockage/AdaptateursZK.h"

namespace korvo {

// ---- Establishment kinds ----

void TNetGenreEtablissement::NetVersArticle(const TypeNetGenreEtablissement& net, TypeGenreEtablissement& a,
                                            TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
}

void TNetGenreEtablissement::ArticleVersNet(const TypeGenreEtablissement& a, TypeNetGenreEtablissement& net,
                                            TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetGenreEtablissement::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_GENREETABLISSEMENT");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 25);
  t.SetContraintePK("PK_ZEK_GENREETABLISSEMENT", {"IDENT"});
  t.AjouterIndex("IX_ZEK_LIBELLE", true, {"LIBELLE"});
  return true;
}

void TNetGenreEtablissementAvant11_0_0::NetVersArticle(const TypeNetGenreEtablissementAvant11_0_0& net,
                                                       TypeGenreEtablissement& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.Libelle = TexteChaineCourte(net.Libelle, erreurs, GetNom());
}

void TGestionnaireArticlesInitiauxGenreEtablissement::AjouterArticlesInitiaux(uint32_t nombreAvant) {
  if (nombreAvant != 0 || !FBaseXiZK || !FBaseXiZK->XiGenreEtablissement) return;
  TXiGenreEtablissement* genres = FBaseXiZK->XiGenreEtablissement;
  for (const auto* texte : {&NetTableZK_Etablissements_RS_CentreDeFormation, &NetTableZK_Etablissements_RS_Universite,
                            &NetTableZK_Etablissements_RS_Lycee}) {
    TypeGenreEtablissement genre;
    genres->InitialiserArticle(genre);
    genre.Libelle = LireChaine(*texte);
    if (genres->IndexLibelle->PremierNumeroDeCle(genre) != 0) continue;
    try {
      genres->CreerArticle(genre);
    } catch (const std::exception& e) {
      IgnorerException(e, "genre d'établissement standard non créé, le suivant est essayé");
    }
  }
}

// ---- Establishments ----

namespace {
template <class N>
void LireEtablissement(const N& net, TypeEtablissement& a, TBaseXiZK* base, TRef<IResultat>& erreurs,
                       TXiClientServeur_* source) {
  CopierChampsCommuns(net, a);
  a.NumeroGenreEtablissement =
      IdentVersNumero(base->XiGenreEtablissement, net.IdentGenreEtablissement, RegleOptionnelle, erreurs, source);
  a.OrigineConstruction = static_cast<TypeOrigineConstruction>(net.OrigineConstruction & 0xFF);
}
}  // namespace

void TNetEtablissement::NetVersArticle(const TypeNetEtablissement& net, TypeEtablissement& a,
                                       TRef<IResultat>& erreurs) {
  LireEtablissement(net, a, BaseXiZK(), erreurs, Table());
}

void TNetEtablissement::ArticleVersNet(const TypeEtablissement& a, TypeNetEtablissement& net,
                                       TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.IdentGenreEtablissement =
      Ecrire(BaseXiZK()->XiGenreEtablissement, a.NumeroGenreEtablissement, RegleOptionnelle, erreurs);
  net.OrigineConstruction = a.OrigineConstruction;
}

bool TNetEtablissement::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_ETABLISSEMENT");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 255);
  Colonne<TStructureChampChaine>(t, "RANGETABLISSEMENT", 50);
  Colonne<TStructureChampChaine>(t, "ADRESSE", 255);
  Colonne<TStructureChampReference>(t, "IDENTGENREETABLISSEMENT", false);
  Colonne<TStructureChampChaine>(t, "NUMERORNE", 8);
  Colonne<TStructureChampChaine>(t, "CP", 8);
  Colonne<TStructureChampChaine>(t, "VILLE", 30);
  Colonne<TStructureChampChaine>(t, "TELSECRETARIAT", 20);
  Colonne<TStructureChampChaine>(t, "FAX", 20);
  Colonne<TStructureChampBoolean>(t, "SENSIBLE");
  Colonne<TStructureChampChaine>(t, "ORIGINECONSTRUCTION", 50);
  Colonne<TStructureChampChaine>(t, "CHEMINEXPORTATIONTAVIRON", 255);
  Colonne<TStructureChampChaine>(t, "NUMEROHEBERGEMENT", 255);
  t.SetContraintePK("PK_ZEK_ETABLISSEMENT", {"IDENT"});
  t.AjouterContrainteFK("FK_ETABLISSEMENTGENREETABL", "IDENTGENREETABLISSEMENT",
                        DescriptionTable(tables, "TXiGenreEtablissement"));
  t.AjouterIndex("IX_ZEK_NUMERORNE", true, {"NUMERORNE"});
  return true;
}

void TNetEtablissement::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetEtablissement& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "RANGETABLISSEMENT", std::string(net.RangEtablissement == 0 ? "Principal" : "Secondaire"));
  ValeurColonne(c, "ORIGINECONSTRUCTION",
                std::string((net.OrigineConstruction & 0xFF) == OC_NouvelleBase ? "NouvelleBase" : "Autre"));
}

void TNetEtablissementAvant9_0_0::NetVersArticle(const TypeNetEtablissementAvant9_0_0& net, TypeEtablissement& a,
                                                 TRef<IResultat>& erreurs) {
  LireEtablissement(net, a, BaseXiZK(), erreurs, Table());
  a.NumeroHebergement.clear();
}

void TGestionnaireArticlesInitiauxEtablissement::VerifierArticlesParDefaut(bool creationInterdite) {
  if (!FBaseXiZK || !FBaseXiZK->XiEtablissement) return;
  TXiEtablissement* etablissements = FBaseXiZK->XiEtablissement;
  TypeEtablissement cle;
  cle.RangEtablissement = 0;
  uint32_t principal = etablissements->IndexRang->PremierNumeroDeCle(cle);
  if (principal == 0 && !creationInterdite) {
    TypeEtablissement e;
    etablissements->InitialiserArticle(e);
    const std::string nom =
        FBaseXiZK->ParametresConfiguration ? FBaseXiZK->ParametresConfiguration->GetNomEtablissementSPR() : "";
    e.Nom = nom.empty() ? TXiEtablissement::NomParDefaut() : nom;
    e.NumeroGenreEtablissement = 0;
    e.Sensible = false;
    e.OrigineConstruction = OC_NouvelleBase;
    principal = etablissements->CreerArticle(e);
  }
  etablissements->NumeroEtablissementPrincipal = principal;
}

// ---- Display panels ----

void TNetPanneauLumineux::NetVersArticle(const TypeNetPanneauLumineux& net, TypePanneauLumineux& a,
                                         TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.Theme = static_cast<TypeTheme>(net.Theme);
  a.JeuxPolice = static_cast<TypeJeuxCouleurPolice>(net.JeuxPolice);
  a.Proprietaire = Lire(BaseXiZK()->XiCopieUtilisateur, net.IdentProprietaire, RegleOptionnelle, erreurs);
}

void TNetPanneauLumineux::ArticleVersNet(const TypePanneauLumineux& a, TypeNetPanneauLumineux& net,
                                         TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.Theme = a.Theme;
  net.JeuxPolice = a.JeuxPolice;
  net.IdentProprietaire = Ecrire(BaseXiZK()->XiCopieUtilisateur, a.Proprietaire, RegleOptionnelle, erreurs);
}

void TNetInfoAfficheePanneauLumineux::NetVersArticle(const TypeNetInfoAfficheePanneauLumineux& net,
                                                     TypeInfoAfficheePanneauLumineux& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.GenreAffiche = static_cast<TypeGenreAffichePanneau>(net.GenreAffiche);
  a.NumeroPanneauLumineux = Lire(BaseXiZK()->XiPanneauLumineux, net.IdentPanneauLumineux, RegleObligatoire, erreurs);
}

void TNetInfoAfficheePanneauLumineux::ArticleVersNet(const TypeInfoAfficheePanneauLumineux& a,
                                                     TypeNetInfoAfficheePanneauLumineux& net,
                                                     TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.GenreAffiche = a.GenreAffiche;
  net.IdentPanneauLumineux = Ecrire(BaseXiZK()->XiPanneauLumineux, a.NumeroPanneauLumineux, RegleObligatoire, erreurs);
}

// ---- Instanciators ----

TNetXi* TInstanciateurGenreEtablissement::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net =
      InscrireSelonVersion<TNetGenreEtablissement, TAncienneStructure<TNetGenreEtablissementAvant11_0_0, 11, 0, 0>>(
          netBase, base->XiGenreEtablissement, {7, 0, 0, 0}, "GENREETABLISSEMENT");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiGenreEtablissement::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxGenreEtablissement>(base)));
  return net;
}

TNetXi* TInstanciateurEtablissement::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetEtablissement, TAncienneStructure<TNetEtablissementAvant9_0_0, 9, 0, 0>>(
      netBase, base->XiEtablissement, {7, 0, 0, 0}, "ETABLISSEMENT");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiEtablissement::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxEtablissement>(base)));
  return net;
}

TNetXi* TInstanciateurPanneauLumineux::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetPanneauLumineux>(base->XiPanneauLumineux, {11, 0, 0, 0}, "PANNEAULUMINEUX")
              : nullptr;
}

TNetXi* TInstanciateurInfoAfficheePanneauLumineux::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetInfoAfficheePanneauLumineux>(base->XiInfoAfficheePanneauLumineux,
                                                                        {11, 0, 0, 0}, "INFOAFFICHEEPANNEAULUMINEUX")
              : nullptr;
}

}  // namespace korvo
