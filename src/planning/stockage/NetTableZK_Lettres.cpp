#include "planning/stockage/NetTableZK_Lettres.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_MailType.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/schema/Type_Messages.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/ConversionImage.h"
#include "planning/stockage/I_ServiceEntete.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/stockage/NetTableZK_Messages.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

// ---- Letterheads ----

void TNetEntete::NetVersArticle(const TypeNetEnteteCP& net, TypeEnteteCP& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
  a.OrigineCreation = static_cast<TypeOrigineCreationEntete>(net.OrigineCreation);
  a.AlignementTexte = static_cast<TypeAlignementTexte>(net.AlignementTexte);
}

void TNetEntete::ArticleVersNet(const TypeEnteteCP& a, TypeNetEnteteCP& net, TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
  net.OrigineCreation = a.OrigineCreation;
  net.AlignementTexte = a.AlignementTexte;
}

bool TNetEntete::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_ENTETE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampInteger>(t, "ORIGINECREATION", false);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 255);
  Colonne<TStructureChampBoolean>(t, "AFFICHERLELOGO");
  Colonne<TStructureChampCardinal>(t, "TAILLER", false);
  Colonne<TStructureChampCardinal>(t, "TAILLEB", false);
  for (const char* nom : {"AFFICHERLETEXTE", "PROPORTIONS", "AFFICHAGEADROITE", "AFFICHAGECADRE"})
    Colonne<TStructureChampBoolean>(t, nom);
  for (size_t n = 1; n <= NombreLignesLogo; ++n) {
    const std::string i = std::to_string(n);
    Colonne<TStructureChampChaine>(t, "TEXTE_" + i, 255);
    Colonne<TStructureChampBoolean>(t, "AUTORISETEXTE_" + i);
    if (n == 1) Colonne<TStructureChampChaine>(t, "POLICE_" + i, 255);
    Colonne<TStructureChampInteger>(t, "HEIGHT_" + i, false);
    Colonne<TStructureChampInteger>(t, "STYLE_" + i, false);
    Colonne<TStructureChampCouleur>(t, "COULEUR_" + i, false);
  }
  Colonne<TStructureChampInteger>(t, "ALIGNEMENTTEXTE", false);
  t.SetContraintePK("PK_ZEK_ENTETE", {"IDENT"});
  return true;
}

// The second font and the logo are not exported.
void TNetEntete::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetEnteteCP& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  for (size_t n = 0; n < NombreLignesLogo; ++n) {
    const std::string i = std::to_string(n + 1);
    ValeurColonne(c, "TEXTE_" + i, net.Texte[n]);
    ValeurColonne(c, "AUTORISETEXTE_" + i, net.AutorisationTexte[n]);
    ValeurColonne(c, "HEIGHT_" + i, int64_t{net.Height[n]});
    ValeurColonne(c, "STYLE_" + i, int64_t{net.Style[n]});
    ValeurColonne(c, "COULEUR_" + i, int64_t{net.Couleur[n]});
  }
  ValeurColonne(c, "POLICE_1", net.Police[0]);
}

void TNetEntete::InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {
  if (!BaseXiZK() || TypeVersion::ComparerNumeros(VersionInscription().Numeros, std::vector<uint8_t>{11, 0, 0, 0}) >= 0)
    return;
  auto* netBase = dynamic_cast<TNetBaseZK*>(GetNetBase());
  dictionnaire.AjouterConvertisseur(
      std::string(kConvertisseurEnteteAvant11),
      korvo::Creer<TConvertisseurEnteteAvant11>(BaseXiZK(), netBase ? netBase->GetServiceEntete() : nullptr).release());
}

void TGestionnaireArticlesInitiauxEntete::VerifierArticlesParDefaut(bool creationInterdite) {
  if (!FBaseXiZK || !FBaseXiZK->XiEntete) return;
  TXiEntete* entetes = FBaseXiZK->XiEntete;
  uint32_t numero = entetes->ChercherEntetePrincipal();
  if (numero == 0 && !creationInterdite) {
    TypeEnteteCP modele;
    entetes->InitialiserArticle(modele);
    modele.OrigineCreation = OCE_Pre_Principal;
    modele.Libelle = LireChaine(NetTableZK_Lettres_RS_Principal);
    try {
      numero = entetes->CreerArticle(modele);
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  entetes->NumeroEntetePrincipal = numero;
}

TRef<IResultat> TConvertisseurEnteteAvant11::TraiterPostLecture() {
  if (!FBaseXiZK || !FBaseXiZK->XiEntete) return nullptr;
  TXiEntete* entetes = FBaseXiZK->XiEntete;
  TRef<IResultat> erreurs;
  for (uint32_t numero : *entetes) {
    const TypeEnteteCP* entete = entetes->Contenu(numero);
    if (!entete || entete->Logo.empty()) continue;
    std::optional<std::vector<uint8_t>> jpeg = ConvertirImageEnJPEG(entete->Logo, ".bmp");
    if (!jpeg) continue;
    TypeEnteteCP e = *entete;
    e.Logo = std::move(*jpeg);
    if (FService) {
      if (TRef<IResultat> r = FService->ModifierSurModele(numero, e)) AjouterErreurSous(erreurs, "ENTETE", r.get());
    } else {
      entetes->EcrireArticle(numero, e);
    }
  }
  return erreurs;
}

// ---- Sent letters ----

// A genre beyond those converted leaves its reference 0. Every reference of a letter may be 0 (no one, no
// document), in every layout, as in memory.
template <class N, int32_t GenreMax>
void TNetLettreEnvoyee_Base<N, GenreMax>::NetVersArticle(const N& net, TypeLettreEnvoyeeCP& a,
                                                         TRef<IResultat>& erreurs) {
  constexpr TRegleReference regle = RegleOptionnelle;
  TBaseXiZK* b = this->BaseXiZK();
  if (TXiClientServeur_* t = TableIndividus(b, net._GenreDestinataire, GenreMax))
    a.NumeroDestinataire = this->Lire(t, net.IdentDestinataire, regle, erreurs);
  if (TXiClientServeur_* t = TableIndividus(b, net._GenreCible, GenreMax))
    a.NumeroCible = this->Lire(t, net.IdentCible, regle, erreurs);
  CopierChampsCommuns(net, a);
  a.ProduitEnvoyeur = static_cast<TypeProduitMessage>(net.ProduitEnvoyeur & 0xFF);
  a.NumeroFichierExterne = this->Lire(b->XiFichierExterne, net.IdentFichierExterne, RegleOptionnelle, erreurs);
  a.NumeroLettreType = this->Lire(b->XiLettreType, net.IdentLettreType, RegleOptionnelle, erreurs);
  if constexpr (requires { net.IdentEntete; }) {
    a.NumeroEntete = this->Lire(b->XiEntete, net.IdentEntete, RegleOptionnelle, erreurs);
  } else {
    a.NumeroEntete = 0;
    a.Media = MediaLettreEnvoyee({MLE_Lettre});
  }
}

template <class N, int32_t GenreMax>
void TNetLettreEnvoyee_Base<N, GenreMax>::ArticleVersNet(const TypeLettreEnvoyeeCP& a, N& net,
                                                         TRef<IResultat>& erreurs) {
  if constexpr (!requires { net.IdentEntete; }) {
    LeverErreurNet<EExceptionSerialisationArticle>(Format(NetXiZK_RS_StructureAncienne, {this->GetNom()}));
  } else {
    TBaseXiZK* b = this->BaseXiZK();
    CopierChampsCommuns(a, net);
    if (TXiClientServeur_* t = TableIndividus(b, a._GenreDestinataire, GenreMax))
      net.IdentDestinataire = this->Ecrire(t, a.NumeroDestinataire, RegleOptionnelle, erreurs);
    if (TXiClientServeur_* t = TableIndividus(b, a._GenreCible, GenreMax))
      net.IdentCible = this->Ecrire(t, a.NumeroCible, RegleOptionnelle, erreurs);
    net.IdentFichierExterne = this->Ecrire(b->XiFichierExterne, a.NumeroFichierExterne, RegleOptionnelle, erreurs);
    net.IdentLettreType = this->Ecrire(b->XiLettreType, a.NumeroLettreType, RegleOptionnelle, erreurs);
    net.IdentEntete = this->Ecrire(b->XiEntete, a.NumeroEntete, RegleOptionnelle, erreurs);
  }
}

template class TNetLettreEnvoyee_Base<TypeNetLettreEnvoyeeCP, 5>;
template class TNetLettreEnvoyee_Base<TypeNetLettreEnvoyeeAvant10_0_0, 2>;
template class TNetLettreEnvoyee_Base<TypeNetLettreEnvoyeeAvant9_0_0, 2>;

std::string LibelleProduitEnvoyeur(uint8_t produit) {
  switch (produit) {
    case 2:
      return LireChaine(NetTableZK_Lettres_RS_ProduitVesk);
    case 3:
      return LireChaine(NetTableZK_Lettres_RS_ProduitTaviron);
    case 4:
      return LireChaine(NetTableZK_Lettres_RS_ProduitZekora);
    default:
      return {};
  }
}

// The document and the template may be 0 in memory: their columns accept no value.
bool TNetLettreEnvoyee::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_LETTREENVOYEE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "GENREDESTINATAIRE", 50);
  Colonne<TStructureChampChaine>(t, "NOMDESTINATAIRE", 50);
  Colonne<TStructureChampReference>(t, "IDENTDESTINATAIRE", false);
  Colonne<TStructureChampChaine>(t, "GENRECIBLE", 50);
  Colonne<TStructureChampChaine>(t, "NOMCIBLE", 50);
  Colonne<TStructureChampChaine>(t, "NOMCLASSECIBLE", 73);
  Colonne<TStructureChampReference>(t, "IDENTCIBLE", false);
  Colonne<TStructureChampChaine>(t, "CATEGORIE", 50);
  Colonne<TStructureChampDate>(t, "DATEENVOI", false);
  Colonne<TStructureChampReference>(t, "IDENTFICHIEREXTERNE", false);
  Colonne<TStructureChampChaine>(t, "LIBELLELETTRETYPE", 40);
  Colonne<TStructureChampReference>(t, "IDENTLETTRETYPE", false);
  Colonne<TStructureChampChaine>(t, "PRODUITENVOYEUR", 15);
  Colonne<TStructureChampReference>(t, "IDENTENTETE", false);
  Colonne<TStructureChampChaine>(t, "MEDIA", 50);
  t.SetContraintePK("PK_ZEK_LETTREENVOYEE", {"IDENT"});
  t.AjouterContrainteFK("FK_LETTREENVOYEEFICHIEREXT", "IDENTFICHIEREXTERNE",
                        DescriptionTable(tables, "TXiFichierExterne"));
  t.AjouterContrainteFK("FK_LETTREENVOYEELETTRETYPE", "IDENTLETTRETYPE", DescriptionTable(tables, "TXiLettreType"));
  t.AjouterContrainteFK("FK_LETTREENVOYEEENTETE", "IDENTENTETE", DescriptionTable(tables, "TXiEntete"));
  return true;
}

void TNetLettreEnvoyee::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetLettreEnvoyeeCP& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "GENREDESTINATAIRE", LibelleGenreIndividu(net._GenreDestinataire));
  ValeurColonne(c, "GENRECIBLE", LibelleGenreIndividu(net._GenreCible));
  ValeurColonne(c, "CATEGORIE", LibelleCategorieMessage(net._Categorie));
  ValeurColonne(c, "PRODUITENVOYEUR", LibelleProduitEnvoyeur(net.ProduitEnvoyeur));
  ValeurColonne(c, "MEDIA", LibelleMediaLettreEnvoyee(net.Media, true, true));
}

// ---- Letter templates ----

void TNetLettreType::NetVersArticle(const TypeNetLettreTypeCP& net, TypeLettreTypeCP& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(net, a);
  a._OptionsVisibilite = static_cast<TypeOptionsVisibiliteMessage>(net._OptionsVisibilite);
  a.NumeroFichierExterne = Lire(b->XiFichierExterne, net.IdentFichierExterne, RegleObligatoire, erreurs);
  a.NumeroEntete = Lire(b->XiEntete, net.IdentEntete, RegleOptionnelle, erreurs);
  a.EstExtrait = true;
}

void TNetLettreType::ArticleVersNet(const TypeLettreTypeCP& a, TypeNetLettreTypeCP& net, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(a, net);
  net._OptionsVisibilite = a._OptionsVisibilite;
  net.IdentFichierExterne = Ecrire(b->XiFichierExterne, a.NumeroFichierExterne, RegleObligatoire, erreurs);
  net.IdentEntete = Ecrire(b->XiEntete, a.NumeroEntete, RegleOptionnelle, erreurs);
}

template <bool VisibiliteEtudiants>
void TNetLettreTypeAncienne<VisibiliteEtudiants>::NetVersArticle(const TypeNetLettreTypeAvant10_0_0& net,
                                                                 TypeLettreTypeCP& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  if constexpr (VisibiliteEtudiants)
    a._OptionsVisibilite = net._OptionsVisibilite == 1 ? OptionVisibiliteMessage(OVM_Etudiants) : 0;
  else
    a._OptionsVisibilite = static_cast<TypeOptionsVisibiliteMessage>(net._OptionsVisibilite);
  a.NumeroFichierExterne = Lire(BaseXiZK()->XiFichierExterne, net.IdentFichierExterne, RegleObligatoire, erreurs);
  a.NumeroEntete = 0;
  a.EstExtrait = true;
}

template class TNetLettreTypeAncienne<false>;
template class TNetLettreTypeAncienne<true>;

std::string LibelleOrigineLettreType(int32_t origine) {
  switch (origine) {
    case OCLT_Utilisateur:
      return LireChaine(NetTableZK_Lettres_RS_OrigineUtilisateur);
    case OCLT_Pre_EnsMotDePasse:
    case OCLT_Pre_EtuMotDePasse:
    case OCLT_Pre_PersonnelMotDePasse:
      return LireChaine(NetTableZK_Lettres_RS_OrigineMotDePasse);
    case OCLT_Pre_EtuReleveAbs:
    case OCLT_Pre_ParReleveAbs:
      return LireChaine(NetTableZK_Lettres_RS_OrigineReleveAbsences);
    case OCLT_Pre_EtuAbsenteisme:
    case OCLT_Pre_ParAbsenteisme:
      return LireChaine(NetTableZK_Lettres_RS_OrigineAbsenteisme);
    case OCLT_Pre_EtuDemandeJustif:
    case OCLT_Pre_ParDemandeJustif:
      return LireChaine(NetTableZK_Lettres_RS_OrigineDemandeJustificatif);
    default:
      return {};
  }
}

bool TNetLettreType::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_LETTRETYPE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "ORIGINECREATION", 255);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 40, true);
  Colonne<TStructureChampChaine>(t, "CATEGORIE", 255);
  Colonne<TStructureChampReference>(t, "IDENTLETTRETYPESUIVANTE", false);
  Colonne<TStructureChampCardinal>(t, "DELAILETTRETYPESUIVANTE", false);
  Colonne<TStructureChampReference>(t, "IDENTFICHIEREXTERNE", true);
  Colonne<TStructureChampDate>(t, "DATECREATION", false);
  Colonne<TStructureChampChaine>(t, "GENREDESTINATAIRE", 255, true);
  Colonne<TStructureChampChaine>(t, "GENRECIBLE", 255);
  Colonne<TStructureChampBoolean>(t, "PROPOSEEPARDEFAUT");
  Colonne<TStructureChampChaine>(t, "OPTIONSVISIBILITE", 255);
  Colonne<TStructureChampBoolean>(t, "FICHIERPRESENT");
  Colonne<TStructureChampReference>(t, "IDENTENTETE", false);
  t.SetContraintePK("PK_ZEK_LETTRETYPE", {"IDENT"});
  t.AjouterContrainteFK("FK_LETTRETYPEFICHIEREXTERNE", "IDENTFICHIEREXTERNE",
                        DescriptionTable(tables, "TXiFichierExterne"));
  t.AjouterContrainteFK("FK_LETTRETYPEENTETE", "IDENTENTETE", DescriptionTable(tables, "TXiEntete"));
  t.AjouterIndex("IX_ZEK_LETTRETYPE", true, {"LIBELLE", "GENREDESTINATAIRE"});
  return true;
}

void TNetLettreType::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetLettreTypeCP& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "ORIGINECREATION", LibelleOrigineLettreType(net._OrigineCreation));
  ValeurColonne(c, "CATEGORIE", LibelleCategorieMessage(net._Categorie));
  ValeurColonne(c, "GENREDESTINATAIRE", LibelleGenreIndividu(net._GenreDestinataire));
  ValeurColonne(c, "GENRECIBLE", LibelleGenreIndividu(net._GenreCible));
  ValeurColonne(c, "OPTIONSVISIBILITE",
                LibelleOptionsVisibiliteMessage(static_cast<TypeOptionsVisibiliteMessage>(net._OptionsVisibilite)));
}

const std::array<TLettreTypeOriginale, 9>& LettresTypeOriginales() {
  static const TypeOptionsVisibiliteMessage etudiants = OptionVisibiliteMessage(OVM_Etudiants);
  static const std::array<TLettreTypeOriginale, 9> lettres = {{
      {"ENS_MOTDEPASSE.COU", GI_Enseignant, GI_Enseignant, CM_MotDePasse, OCLT_Pre_EnsMotDePasse, 0},
      {"ETU_MOTDEPASSE.COU", GI_Etudiant, GI_Etudiant, CM_MotDePasse, OCLT_Pre_EtuMotDePasse, etudiants},
      {"ETU_RELEVEABS.COU", GI_Etudiant, GI_Etudiant, CM_Absence, OCLT_Pre_EtuReleveAbs, etudiants},
      {"PAR_RELEVEABS.COU", GI_Parent, GI_Etudiant, CM_Absence, OCLT_Pre_ParReleveAbs, etudiants},
      {"PER_MOTDEPASSE.COU", GI_Personnel, GI_Personnel, CM_MotDePasse, OCLT_Pre_PersonnelMotDePasse, 0},
      {"ETU_ABSENTEISME.COU", GI_Etudiant, GI_Etudiant, CM_Absenteisme, OCLT_Pre_EtuAbsenteisme, etudiants},
      {"PAR_ABSENTEISME.COU", GI_Parent, GI_Etudiant, CM_Absenteisme, OCLT_Pre_ParAbsenteisme, etudiants},
      {"ETU_DEMANDEJUSTIF.COU", GI_Etudiant, GI_Etudiant, CM_Absence, OCLT_Pre_EtuDemandeJustif, etudiants},
      {"PAR_DEMANDEJUSTIF.COU", GI_Parent, GI_Etudiant, CM_Absence, OCLT_Pre_ParDemandeJustif, etudiants},
  }};
  return lettres;
}

void TGestionnaireArticlesInitiauxLettreType::VerifierArticlesParDefaut(bool creationInterdite) {
  if (!FBaseXiZK || !FBaseXiZK->XiLettreType) return;
  for (const TLettreTypeOriginale& modele : LettresTypeOriginales())
    FBaseXiZK->XiLettreType->ProtegerNumero(AjouterLettreType(creationInterdite, modele));
}

uint32_t TGestionnaireArticlesInitiauxLettreType::AjouterLettreType(bool creationInterdite,
                                                                    const TLettreTypeOriginale& modele) {
  TXiLettreType* lettres = FBaseXiZK->XiLettreType;
  const std::string libelle = LibelleOrigineLettreType(modele.Origine);
  uint32_t numero = lettres->TrouverParLibelleEtGenreDestinataire(libelle, modele.GenreDestinataire);
  IStockageLettreType* service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceLettreType();
  if (!FBaseXiZK->Nom().empty() || creationInterdite || !service) return numero;
  const std::optional<std::vector<uint8_t>> contenu = LireFichierOriginal(modele.Fichier);
  if (!contenu) return numero;
  try {
    if (numero == 0) {
      numero = service->Creer(modele.Fichier, *contenu, modele.Origine, libelle, modele.Categorie, Maintenant(),
                              modele.GenreDestinataire, modele.GenreCible, modele.Options);
    } else if (const TypeLettreTypeCP* lettre = lettres->Contenu(numero)) {
      TXiFichierExterne* fichiers = FBaseXiZK->XiFichierExterne;
      const TypeFichierExterne* fichier = fichiers ? fichiers->Contenu(lettre->NumeroFichierExterne) : nullptr;
      std::error_code ec;
      if (fichier &&
          !std::filesystem::exists(
              std::filesystem::path(fichiers->GetRepertoireRacine(fichier->Genre)) / fichier->CheminRelatif, ec))
        std::ignore = service->ModifierEnregistrementStreamFichier(numero, *contenu);
    }
  } catch (const std::exception& e) {
    IgnorerException(e, "lettre type standard non créée ou non restaurée");
  }
  return numero;
}

std::optional<std::vector<uint8_t>> TGestionnaireArticlesInitiauxLettreType::LireFichierOriginal(
    const std::string& nom) const {
  const std::filesystem::path chemin = FRepertoire.value_or(TXiLettreTypeCP::RepertoireOriginaux()) / nom;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) return std::nullopt;
  std::ifstream flux(chemin, std::ios::binary);
  std::vector<uint8_t> octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  if (flux.bad()) return std::nullopt;
  return octets;
}

// ---- Mail templates ----

void TNetMailType::NetVersArticle(const TypeNetMailTypeCP& net, TypeMailTypeCP& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
  if (FAction) FAction->Activer();
}

void TNetMailType::ArticleVersNet(const TypeMailTypeCP& a, TypeNetMailTypeCP& net, TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetMailType::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_MAILTYPE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "ORIGINECREATION", 255);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 50, true);
  Colonne<TStructureChampChaine>(t, "CATEGORIE", 25, true);
  Colonne<TStructureChampChaine>(t, "OBJET", 255);
  Colonne<TStructureChampChaine>(t, "TEXTE", 4000);
  Colonne<TStructureChampChaine>(t, "PRODUITS", 25);
  Colonne<TStructureChampChaine>(t, "OPTIONSVISIBILITE", 255);
  t.SetContraintePK("PK_ZEK_MAILTYPE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_MAILTYPE", true, {"CATEGORIE", "LIBELLE"});
  return true;
}

void TNetMailType::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetMailTypeCP& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "ORIGINECREATION",
                net._OrigineCreation == 0 ? LireChaine(NetTableZK_Lettres_RS_OrigineUtilisateur) : std::string());
  ValeurColonne(c, "CATEGORIE", LibelleCategorieModeleMail(net._Categorie));
  ValeurColonne(c, "PRODUITS", std::string("ZK"));
  ValeurColonne(c, "OPTIONSVISIBILITE",
                LibelleOptionsVisibiliteMessage(static_cast<TypeOptionsVisibiliteMessage>(net._OptionsVisibilite)));
}

bool TActionRemplacementBalisesAccentuees::RemplacerBalises(std::string& texte) {
  static const std::pair<std::string_view, std::string_view> kBalises[] = {{"Matière", "Matiere"},
                                                                           {"Période", "Periode"},
                                                                           {"LibelléLong", "LibelleLong"},
                                                                           {"Durée", "Duree"},
                                                                           {"Créneau", "Creneau"}};
  bool remplace = false;
  for (const auto& [accentuee, sans] : kBalises)
    for (size_t p = texte.find(accentuee); p != std::string::npos; p = texte.find(accentuee, p + sans.size())) {
      texte.replace(p, accentuee.size(), sans);
      remplace = true;
    }
  return remplace;
}

TRef<IResultat> TActionRemplacementBalisesAccentuees::Executer(uint32_t numero) {
  TXiMailType* modeles = FBaseXiZK ? FBaseXiZK->XiMailType : nullptr;
  const TypeMailTypeCP* modele = modeles ? modeles->Contenu(numero) : nullptr;
  if (!modele) return nullptr;
  TypeMailTypeCP m = *modele;
  const bool objet = RemplacerBalises(m.Objet);
  const bool texte = RemplacerBalises(m.Texte);
  if (objet || texte) modeles->EcrireArticle(numero, m);
  return nullptr;
}

// ---- Instanciators ----

TNetXi* TInstanciateurEntete::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = netBase->InscrireTable<TNetEntete>(base->XiEntete, {10, 0, 0, 0}, "ENTETE");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiEntete::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxEntete>(base)));
  return net;
}

TNetXi* TInstanciateurLettreEnvoyee::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetLettreEnvoyee, TAncienneStructure<TNetLettreEnvoyeeAvant9_0_0, 9, 0, 0>,
                              TAncienneStructure<TNetLettreEnvoyeeAvant10_0_0, 10, 0, 0>>(
      netBase, base->XiLettreEnvoyee, {7, 0, 0, 0}, "LETTREENVOYEE");
}

TNetXi* TInstanciateurLettreType::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetLettreType, TAncienneStructure<TNetLettreTypeAvant9_0_0, 9, 0, 0>,
                                     TAncienneStructure<TNetLettreTypeAvant10_0_0, 10, 0, 0>>(
      netBase, base->XiLettreType, {7, 0, 0, 0}, "LETTRETYPE");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiLettreType::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxLettreType>(base)));
  return net;
}

TNetXi* TInstanciateurMailType::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = netBase->InscrireTable<TNetMailType>(base->XiMailType, {9, 0, 0, 0}, "MAILTYPE");
  if (auto* mail = dynamic_cast<TNetMailType*>(net); mail && VersionAvant(*netBase, {12})) {
    auto action = std::make_unique<TActionRemplacementBalisesAccentuees>(mail);
    mail->SetActionBalises(action.get());
    mail->AjouterActionPostLecture(std::move(action));
  }
  return net;
}

}  // namespace korvo
