#include "planning/stockage/NetTableZK_Messages.h"

#include <exception>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_Signature.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/schema/Type_Messages.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

// ---- Signatures ----

void TNetSignature::NetVersArticle(const TypeNetSignatureCP& net, TypeSignatureCP& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
  a.OrigineCreation = static_cast<TypeOrigineCreationEntete>(net.OrigineCreation);
}

void TNetSignature::ArticleVersNet(const TypeSignatureCP& a, TypeNetSignatureCP& net, TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
  net.OrigineCreation = a.OrigineCreation;
}

bool TNetSignature::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_SIGNATURE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampInteger>(t, "ORIGINECREATION", false);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 255);
  t.SetContraintePK("PK_ZEK_SIGNATURE", {"IDENT"});
  return true;
}

// ---- Sent SMS ----

TXiClientServeur_* TableIndividus(TBaseXiZK* b, int32_t genre, int32_t genreMax) {
  const int32_t g = genre & 0xFF;
  if (g > genreMax) return nullptr;
  switch (g) {
    case GI_Enseignant:
      return b->XiRessource;
    case GI_Etudiant:
      return b->XiEleve;
    case GI_Parent:
      return b->XiResponsable;
    case GI_Personnel:
      return b->XiPersonnel;
    case GI_ResponsableEntreprise:
      return b->XiEntreprise;
    case GI_MaitreDeStage:
      return b->XiMaitreDeStage;
    default:
      return nullptr;
  }
}

// A genre outside the converted ones leaves its reference unconverted: 0 in memory.
template <class N, int32_t GenreMax>
void TNetSMSEnvoye_Base<N, GenreMax>::NetVersArticle(const N& net, TypeSMSEnvoyeCP& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = this->BaseXiZK();
  CopierChampsCommuns(net, a);
  a.ProduitEnvoyeur = static_cast<TypeProduitMessage>(net.ProduitEnvoyeur & 0xFF);
  if (TXiClientServeur_* t = TableIndividus(b, net._GenreDestinataire, GenreMax))
    a.NumeroDestinataire = this->Lire(t, net.IdentDestinataire, RegleOptionnelle, erreurs);
  if (TXiClientServeur_* t = TableIndividus(b, net._GenreCible, GenreMax))
    a.NumeroCible = this->Lire(t, net.IdentCible, RegleOptionnelle, erreurs);
  a.NumeroSMSType = this->Lire(b->XiSMSType, net.IdentSMSType, RegleOptionnelle, erreurs);
}

template <class N, int32_t GenreMax>
void TNetSMSEnvoye_Base<N, GenreMax>::ArticleVersNet(const TypeSMSEnvoyeCP& a, N& net, TRef<IResultat>& erreurs) {
  if constexpr (GenreMax < GI_MaitreDeStage) {
    LeverErreurNet<EExceptionSerialisationArticle>(Format(NetXiZK_RS_StructureAncienne, {this->GetNom()}));
  } else {
    TBaseXiZK* b = this->BaseXiZK();
    CopierChampsCommuns(a, net);
    net.ProduitEnvoyeur = a.ProduitEnvoyeur;
    if (TXiClientServeur_* t = TableIndividus(b, a._GenreDestinataire, GenreMax))
      net.IdentDestinataire = this->Ecrire(t, a.NumeroDestinataire, RegleOptionnelle, erreurs);
    if (TXiClientServeur_* t = TableIndividus(b, a._GenreCible, GenreMax))
      net.IdentCible = this->Ecrire(t, a.NumeroCible, RegleOptionnelle, erreurs);
    net.IdentSMSType = this->Ecrire(b->XiSMSType, a.NumeroSMSType, RegleOptionnelle, erreurs);
  }
}

template class TNetSMSEnvoye_Base<TypeNetSMSEnvoyeCP, 5>;
template class TNetSMSEnvoye_Base<TypeNetSMSEnvoyeAvant9_0_0, 2>;

bool TNetSMSEnvoye::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_SMSENVOYE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "PNSMID", 15, true);
  Colonne<TStructureChampDate>(t, "DATEENVOI", false);
  Colonne<TStructureChampInteger>(t, "GENRECIBLE", false);
  Colonne<TStructureChampChaine>(t, "NOMCIBLE", 50);
  Colonne<TStructureChampChaine>(t, "NOMCLASSECIBLE", 73);
  Colonne<TStructureChampReference>(t, "IDENTCIBLE", false);
  Colonne<TStructureChampInteger>(t, "GENREDESTINATAIRE", false);
  Colonne<TStructureChampChaine>(t, "NOMDESTINATAIRE", 50);
  Colonne<TStructureChampChaine>(t, "TELDESTINATAIRE", 20);
  Colonne<TStructureChampReference>(t, "IDENTDESTINATAIRE", true);
  Colonne<TStructureChampChaine>(t, "LIBELLESMSTYPE", 40);
  Colonne<TStructureChampReference>(t, "IDENTSMSTYPE", true);
  Colonne<TStructureChampChaine>(t, "TEXTE", 160);
  Colonne<TStructureChampInteger>(t, "CODESTATUT", false);
  Colonne<TStructureChampChaine>(t, "ERREUR", 100);
  Colonne<TStructureChampDouble>(t, "COUT", false);
  Colonne<TStructureChampBoolean>(t, "ESTEXTRAIT");
  t.SetContraintePK("PK_ZEK_SMSENVOYE", {"IDENT"});
  t.AjouterContrainteFK("FK_SMSSMSType", "IDENTSMSTYPE", DescriptionTable(tables, "TXiSMSType"));
  t.AjouterIndex("IX_ZEK_SMSENVOYE", true, {"PNSMID"});
  return true;
}

// The genre columns take the genre's text (an integer column keeps none: the export's business).
void TNetSMSEnvoye::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetSMSEnvoyeCP& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "GENRECIBLE", LibelleGenreIndividu(net._GenreCible));
  ValeurColonne(c, "GENREDESTINATAIRE", LibelleGenreIndividu(net._GenreDestinataire));
}

// ---- SMS templates ----

void TNetSMSType::NetVersArticle(const TypeNetSMSTypeCP& net, TypeSMSTypeCP& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
}

void TNetSMSType::ArticleVersNet(const TypeSMSTypeCP& a, TypeNetSMSTypeCP& net, TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

void TNetSMSTypeAvant9_0_0::NetVersArticle(const TypeNetSMSTypeAvant9_0_0& net, TypeSMSTypeCP& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
  a._OptionsVisibilite = net._OptionsVisibilite == 1 ? OptionVisibiliteMessage(OVM_Etudiants) : 0;
}

namespace {
std::string LibelleOrigineSMSType(int32_t origine) {
  static const TChaineRessource* const kTextes[] = {&NetTableZK_Messages_RS_OrigineUtilisateur,
                                                    &NetTableZK_Messages_RS_OrigineBonneRentree,
                                                    &NetTableZK_Messages_RS_OrigineMotDePasse};
  return origine >= 0 && origine < static_cast<int32_t>(std::size(kTextes)) ? LireChaine(*kTextes[origine])
                                                                            : std::string();
}
}  // namespace

bool TNetSMSType::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_SMSTYPE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "ORIGINECREATION", 255);
  Colonne<TStructureChampChaine>(t, "GENREDESTINATAIRE", 255, true);
  Colonne<TStructureChampChaine>(t, "CATEGORIE", 255, true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 40, true);
  Colonne<TStructureChampChaine>(t, "TEXTE", 160);
  Colonne<TStructureChampBoolean>(t, "PROPOSEPARDEFAUT");
  Colonne<TStructureChampChaine>(t, "OPTIONSVISIBILITE", 255);
  t.SetContraintePK("PK_ZEK_SMSTYPE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_SMSTYPE", true, {"GENREDESTINATAIRE", "LIBELLE", "CATEGORIE"});
  return true;
}

void TNetSMSType::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetSMSTypeCP& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "ORIGINECREATION", LibelleOrigineSMSType(net._OrigineCreation));
  ValeurColonne(c, "GENREDESTINATAIRE", LibelleGenreIndividu(net._GenreDestinataire));
  ValeurColonne(c, "CATEGORIE", LibelleCategorieMessage(net._Categorie));
  ValeurColonne(c, "OPTIONSVISIBILITE", LibelleOptionsVisibiliteMessage(net._OptionsVisibilite));
}

namespace {
uint32_t CreerSMSType(TBaseXiZK* b, TypeOrigineCreationSMSType origine, TypeGenreIndividu genre,
                      TypeCategorieMessage categorie, TypeOptionsVisibiliteMessage visibilite,
                      const std::string& libelle, const std::string& texte) {
  TypeSMSTypeCP modele;
  b->XiSMSType->InitialiserArticle(modele);
  modele._OrigineCreation = origine;
  modele._GenreDestinataire = genre;
  modele._Categorie = categorie;
  modele._OptionsVisibilite = visibilite;
  modele.Libelle = libelle;
  modele.Texte = texte;
  try {
    return TServicesStockageZK::DeLaBase(b).ServiceSMSType().Creer(modele);
  } catch (const std::exception&) {
    return 0;
  }
}
}  // namespace

void TGestionnaireArticlesInitiauxSMSType::VerifierArticlesParDefaut(bool creationInterdite) {
  if (!FBaseXiZK || !FBaseXiZK->XiSMSType) return;
  struct TModele {
    TypeGenreIndividu Genre;
    TypeOptionsVisibiliteMessage Visibilite;
    const TChaineRessource* Libelle;
    const TChaineRessource* Texte;
  };
  static const TModele kModeles[] = {
      {GI_Enseignant, 0, &NetTableZK_Messages_RS_ConnexionEnseignants, &NetTableZK_Messages_RS_TexteEnseignants},
      {GI_Etudiant, OptionVisibiliteMessage(OVM_Etudiants), &NetTableZK_Messages_RS_ConnexionEtudiants,
       &NetTableZK_Messages_RS_TexteEtudiants},
      {GI_Personnel, 0, &NetTableZK_Messages_RS_ConnexionPersonnels, &NetTableZK_Messages_RS_TextePersonnels}};
  TXiSMSType* modeles = FBaseXiZK->XiSMSType;
  for (const TModele& m : kModeles) {
    const std::string libelle = LireChaine(*m.Libelle);
    uint32_t numero = modeles->TrouverParGenreLibelleEtCategorie(m.Genre, libelle, CM_MotDePasse);
    if (numero == 0 && !creationInterdite)
      numero = CreerSMSType(FBaseXiZK, OCSMST_Expl_MotDePasse, m.Genre, CM_MotDePasse, m.Visibilite, libelle,
                            LireChaine(*m.Texte));
    if (numero != 0) modeles->AjouterNumeroIntegre(numero);
  }
}

void TGestionnaireArticlesInitiauxSMSType::AjouterArticlesInitiaux(uint32_t) {
  if (!FBaseXiZK || !FBaseXiZK->XiSMSType || FBaseXiZK->XiSMSType->Nombre() != 0) return;
  const std::string texte = "«" + LireChaine(NetTableZK_Messages_RS_CivNomEns) + "»\r\n" +
                            LireChaine(NetTableZK_Messages_RS_SouhaitBonneRentree);
  const uint32_t numero = CreerSMSType(FBaseXiZK, OCSMST_Expl_EnsBonneRentree, GI_Enseignant, CM_Divers, 0,
                                       LireChaine(NetTableZK_Messages_RS_OrigineBonneRentree), texte);
  if (numero != 0) FBaseXiZK->XiSMSType->AjouterNumeroIntegre(numero);
}

// ---- Instanciators ----

TNetXi* TInstanciateurSignature::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetSignature>(base->XiSignature, {11, 0, 0, 0}, "SIGNATURE") : nullptr;
}

TNetXi* TInstanciateurSMSEnvoye::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetSMSEnvoye, TAncienneStructure<TNetSMSEnvoyeAvant9_0_0, 9, 0, 0>>(
      netBase, base->XiSMSEnvoye, {7, 0, 0, 0}, "SMSENVOYE");
}

TNetXi* TInstanciateurSMSType::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetSMSType, TAncienneStructure<TNetSMSTypeAvant9_0_0, 9, 0, 0>>(
      netBase, base->XiSMSType, {7, 0, 0, 0}, "SMSTYPE");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiSMSType::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxSMSType>(base)));
  return net;
}

}  // namespace korvo
