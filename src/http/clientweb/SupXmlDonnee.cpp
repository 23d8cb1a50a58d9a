#include "http/clientweb/SupXmlDonnee.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <span>

#include "http/clientweb/XmlUtilitaireXiPublicationSurInternet.h"
#include "http/clientweb/XmlUtilitaireXiRessourceInternet.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/requetes/RequetesVisuEleve.h"
#include "planning/requetes/RequetesVisuFamille.h"
#include "planning/requetes/RequetesVisuSites.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/stockage/NetTableZK_Calendrier.h"

namespace korvo {

namespace {

bool LireDecimal(std::string_view texte, uint32_t& valeur) {
  valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return erreur == std::errc() && fin == texte.data() + texte.size();
}

bool LireEntier(std::string_view texte, int32_t& valeur) {
  valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return !texte.empty() && erreur == std::errc() && fin == texte.data() + texte.size();
}

TRequetesVisuCalculMoyenne* RequetesNotes(TBaseXiZK* base) {
  const TRequetesZK* r = RequetesZK(*base);
  return r ? r->VisuCalculMoyenne : nullptr;
}

bool EstGenreRessource(TypeHttpRessourceInternet genre) {
  switch (genre) {
    case RessourceInternetEnseignants:
    case RessourceInternetDiplomes:
    case RessourceInternetSalles:
    case RessourceInternetTD:
    case RessourceInternetOption:
    case RessourceInternetGroupe:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string TXmlUtilitaireXi::StrLibelle(uint32_t ANumero) {
  if (!FLibelle || ANumero == 0 || !FTable->Xi().ArticleExiste(ANumero)) return {};
  return FLibelle(ANumero);
}

int32_t TXmlUtilitaireXi::GetPositionTri(uint32_t ANumero) {
  if (!FTri || ANumero == 0 || !FTable->Xi().ArticleExiste(ANumero)) return -1;
  return FTri(ANumero) - 1;
}

std::string TXmlUtilitaireXi::GetIdent(uint32_t ANumero) {
  const uint32_t ident = ANumero != 0 && FTable->Xi().ArticleExiste(ANumero) ? FTable->IdentDeNumero(ANumero) : 0;
  if (FCryptage) return FCryptage->ChiffrementIdent(ident, FTable->NomTable());
  return std::to_string(ident);
}

uint32_t TXmlUtilitaireXi::NumeroDeTexte(std::string_view AN) {
  uint32_t ident = 0;
  if (FCryptage && FAvecDecryptage) {
    if (!FCryptage->Actif()) {
      if (!LireDecimal(AN, ident)) return 0;
    } else {
      ident = FCryptage->DeChiffrementIdent(AN, FTable->NomTable());
    }
  } else if (!LireDecimal(AN, ident)) {
    return 0;
  }
  if (ident == 0) return 0;
  const uint32_t numero = FTable->NumeroDIdent(ident);
  return numero != 0 && FTable->Xi().ArticleExiste(numero) ? numero : 0;
}

bool TXmlUtilitaireXi::GetNumeroJSON(const TJSON* AJSON, uint32_t& ANumero) {
  ANumero = 0;
  if (!AJSON || !AJSON->is_object()) return false;
  const auto it = AJSON->find("N");
  if (it == AJSON->end()) return false;
  if (it->is_string())
    ANumero = NumeroDeTexte(it->get_ref<const std::string&>());
  else if (it->is_number_unsigned())
    ANumero = NumeroDeTexte(std::to_string(it->get<uint64_t>()));
  return ANumero != 0;
}

bool TXmlUtilitaireXi::GetNumeroNoeud(TNoeudXml ANoeud, std::string_view ANom, uint32_t& ANumero) {
  ANumero = 0;
  std::string n;
  if (!GetAttribut(n, ANoeud, ANom, "N")) return false;
  ANumero = NumeroDeTexte(n);
  return ANumero != 0;
}

TJSONPtr TXmlUtilitaireXi::ArticleToJSON(uint32_t ANumero, std::string_view ALibelle, bool AvecLibelle,
                                         int32_t APosition, int32_t AGenre) {
  TJSONPtr json = std::make_unique<TJSON>(TJSON::object());
  if (AvecLibelle) {
    const std::string libelle = ALibelle.empty() ? StrLibelle(ANumero) : std::string(ALibelle);
    if (!libelle.empty()) TJSONUtilitaire::SetString(json.get(), "L", libelle);
  }
  TJSONUtilitaire::SetString(json.get(), "N", GetIdent(ANumero));
  if (AGenre >= 0) TJSONUtilitaire::SetInteger(json.get(), "G", AGenre);
  const int32_t position = APosition == C_PositionTri ? GetPositionTri(ANumero) : APosition;
  if (position >= 0) TJSONUtilitaire::SetInteger(json.get(), "P", position);
  return json;
}

TNoeudXml TXmlUtilitaireXi::CreerNoeud(TNoeudXml APere, std::string_view ANom, bool AvecDoublons, uint32_t ANumero,
                                       std::string_view ALibelle, bool AvecLibelle, int32_t AGenre, bool AvecPosition) {
  const std::string n = GetIdent(ANumero);
  if (!AvecDoublons && APere)
    for (TNoeudXml enfant : APere.Enfants())
      if (enfant.EstElement() && enfant.Nom() == ANom && enfant.Attribut("N") == n) return enfant;
  TNoeudXml noeud = TXmlUtilitaireProduit::CreerNoeud(
      APere, ANom, AvecLibelle && ALibelle.empty() ? std::string_view(StrLibelle(ANumero)) : ALibelle, AGenre);
  if (!noeud) return noeud;
  noeud.SetAttribut("N", n);
  if (AvecPosition)
    if (const int32_t position = GetPositionTri(ANumero); position >= 0) SetPosition(noeud, position);
  return noeud;
}

bool TXmlUtilitaireXi::GetPosition(TNoeudXml ANoeud, std::string_view ANom, int32_t& APosition) {
  std::string p;
  return GetAttribut(p, ANoeud, ANom, "P") && LireEntier(p, APosition);
}

void TXmlUtilitaireXi::SetPosition(TNoeudXml ANoeud, int32_t APosition) {
  if (ANoeud) ANoeud.SetAttribut("P", std::to_string(APosition));
}

bool TXmlUtilitaireXi::GetIndice(TNoeudXml ANoeud, std::string_view ANom, int32_t& AIndice) {
  std::string i;
  return GetAttribut(i, ANoeud, ANom, "I") && LireEntier(i, AIndice);
}

void TXmlUtilitaireXi::SetIndice(TNoeudXml ANoeud, int32_t AIndice) {
  if (ANoeud) ANoeud.SetAttribut("I", std::to_string(AIndice));
}

bool TXmlUtilitaireXi::GetActif(TNoeudXml ANoeud, std::string_view ANom) {
  std::string a;
  return !GetAttribut(a, ANoeud, ANom, "A") || a != "1";
}

TypeXmlEtatNoeud TXmlUtilitaireXi::GetEtat(TNoeudXml ANoeud) {
  const std::optional<std::string> e = ANoeud ? ANoeud.Attribut("E") : std::nullopt;
  uint32_t etat = 0;
  if (!e || !LireDecimal(*e, etat) || etat > DernierXmlEtatNoeud) return XmlEtatNoeud_Aucun;
  return static_cast<TypeXmlEtatNoeud>(etat);
}

std::vector<uint32_t> TXmlUtilitaireXi::GetListeNumeroNoeud(TNoeudXml ANoeud, std::string_view ANom,
                                                            TypeXmlEtatsNoeud AEtats) {
  std::vector<uint32_t> numeros;
  if (!ANoeud) return numeros;
  for (TNoeudXml enfant : ANoeud.Enfants()) {
    if (!enfant.EstElement() || (!ANom.empty() && enfant.Nom() != ANom)) continue;
    if (AEtats != 0 && !EtatDans(GetEtat(enfant), AEtats)) continue;
    uint32_t numero = 0;
    if (GetNumeroNoeud(enfant, {}, numero)) numeros.push_back(numero);
  }
  return numeros;
}

int32_t TXmlUtilitaireXi::RemplacerNumerosVirtuelsDeNumeroDeNoeud(TNoeudXml ANoeud, int32_t ANumeroVirtuel,
                                                                  uint32_t ANumero) {
  if (!ANoeud || ANumeroVirtuel >= 0) return 0;
  const std::string virtuel = std::to_string(ANumeroVirtuel);
  const std::string reel = GetIdent(ANumero);
  int32_t remplaces = 0;
  std::vector<TNoeudXml> pile{ANoeud};
  while (!pile.empty()) {
    TNoeudXml n = pile.back();
    pile.pop_back();
    if (!n.EstElement()) continue;
    if (n.Attribut("N") == virtuel) {
      n.SetAttribut("N", reel);
      ++remplaces;
    }
    for (TNoeudXml enfant : n.Enfants()) pile.push_back(enfant);
  }
  return remplaces;
}

TXmlDonnee::TXmlDonnee(TBaseXiZK* ABase)
    : FBaseXiZk(ABase), FUtilitaire(RequetesNotes(ABase)), FUtilitaireJSON(RequetesNotes(ABase)) {
  auto ajouter = [this](TXiClientServeur_* table, std::initializer_list<TypeHttpRessourceInternet> genres,
                        TXmlUtilitaireXi::TLibelle libelle, TXmlUtilitaireXi::TRang tri = {}) {
    if (!table) return;
    FListeXi.push_back(std::make_unique<TXmlUtilitaireXi>(table, std::move(libelle), std::move(tri)));
    FParTable[table] = FListeXi.back().get();
    for (TypeHttpRessourceInternet g : genres) FDictionnaireRessources[g] = FListeXi.back().get();
  };
  // The label of a record's field.
  auto champ = [](auto* table, auto membre) -> TXmlUtilitaireXi::TLibelle {
    return [table, membre](uint32_t n) { return table->Contenu(n)->*membre; };
  };
  // The rank in one of the table's indexes.
  auto tri = [](auto* index) -> TXmlUtilitaireXi::TRang {
    if (!index) return {};
    return [index](uint32_t n) { return index->RangDeNumero(n); };
  };
  TBaseXiZK& b = *ABase;
  const TRequetesZK* requetes = RequetesZK(b);
  TRequetesVisuEleve* visuEleve = requetes ? requetes->VisuEleve : nullptr;
  TRequetesVisuFamille* visuFamille = requetes ? requetes->VisuFamille : nullptr;
  TRequetesVisuSites* visuSites = requetes ? requetes->VisuSites : nullptr;

  ajouter(b.XiAbsenceEleve, {}, {});
  ajouter(b.XiAppreciation, {}, champ(b.XiAppreciation, &TypeAppreciation::Intitule));
  ajouter(b.XiAnnulationCours, {}, {});
  ajouter(b.XiCalendrier, {}, [xi = b.XiCalendrier](uint32_t n) {
    const std::string& nom = xi->Contenu(n)->Libelle;
    return nom.empty() ? LireChaine(NetTableZK_Calendrier_RS_Defaut) : nom;
  });
  ajouter(b.XiCalendrierNotation, {}, champ(b.XiCalendrierNotation, &TypeCalendrierNotation::Libelle));
  ajouter(b.XiCours, {}, {});
  ajouter(b.XiDemandeReservation, {}, {});
  ajouter(b.XiDevoir, {}, {});
  ajouter(b.XiDocumentJoint, {}, [xi = b.XiDocumentJoint, fichiers = b.XiFichierExterne](uint32_t n) {
    return fichiers ? fichiers->GetNomFichier(xi->Contenu(n)->NumeroFichierExterne) : std::string();
  });
  ajouter(b.XiEleve, {RessourceInternetEtudiants}, [visuEleve](uint32_t n) {
    std::string texte;
    if (visuEleve) visuEleve->StrEleve(n, {PAI_Nom, PAI_Prenom}, texte);
    return texte;
  });
  ajouter(b.XiFamille, {},
          [visuFamille](uint32_t n) { return visuFamille ? visuFamille->NomFamille(n) : std::string(); });
  ajouter(b.XiMatiere, {RessourceInternetMatiere}, champ(b.XiMatiere, &TypeMatiere::Libelle));
  ajouter(b.XiModule, {}, champ(b.XiModule, &TypeModule::Libelle));
  ajouter(b.XiModuleNotation, {}, champ(b.XiModuleNotation, &TypeModuleNotation::Libelle));
  ajouter(b.XiMotifAbsence, {}, champ(b.XiMotifAbsence, &TypeMotifAbsence::Libelle));
  ajouter(b.XiPartition, {RessourceInternetPartition}, champ(b.XiPartition, &TypePartition::Nom));
  ajouter(b.XiPeriode, {}, {});
  ajouter(b.XiPeriodeNotation, {RessourceInternetPeriodeNotation},
          champ(b.XiPeriodeNotation, &TypePeriodeNotation::Libelle),
          tri(b.XiPeriodeNotation ? b.XiPeriodeNotation->IndexCalendrierDebutLibelle : nullptr));
  ajouter(b.XiPersonnel, {RessourceInternetPersonnel}, champ(b.XiPersonnel, &TypePersonnel::Nom));
  ajouter(b.XiProgramme, {}, champ(b.XiProgramme, &TypeProgramme::Nom),
          tri(b.XiProgramme ? b.XiProgramme->IndexRessourceNom : nullptr));
  ajouter(b.XiProgrammeContenu, {}, champ(b.XiProgrammeContenu, &TypeProgrammeContenu::Nom));
  if (b.XiPublicationSurInternet) {
    auto publication = std::make_unique<TXmlUtilitaireXiPublicationSurInternet>(ABase);
    FPublicationSurInternet = publication.get();
    FParTable[b.XiPublicationSurInternet] = publication.get();
    FListeXi.push_back(std::move(publication));
  }
  ajouter(b.XiRessource,
          {RessourceInternetEnseignants, RessourceInternetDiplomes, RessourceInternetSalles, RessourceInternetTD,
           RessourceInternetOption, RessourceInternetGroupe},
          champ(b.XiRessource, &TypeRessource::Nom));
  ajouter(b.XiServiceNotation, {RessourceInternetServiceNotation}, {},
          tri(b.XiServiceNotation ? b.XiServiceNotation->IndexNumeroMatiere : nullptr));
  ajouter(b.XiSite, {}, [visuSites](uint32_t n) {
    const uint32_t sites[] = {n};
    return visuSites ? visuSites->NomsDeSites(sites) : std::string();
  });
  ajouter(b.XiSousFamille, {},
          [visuFamille](uint32_t n) { return visuFamille ? visuFamille->NomSousFamille(n) : std::string(); });
  ajouter(b.XiTypologieCours, {}, {});
  ajouter(b.XiCopieUtilisateur, {RessourceInternetAdministratifs},
          champ(b.XiCopieUtilisateur, &TypeCopieUtilisateur::Nom));
  FRessourceInternet = std::make_unique<TXmlUtilitaireXiRessourceInternet>(*this);
  FDemandeur = std::make_unique<TXmlUtilitaireXiDemandeur>(*this);
}

TXmlDonnee::~TXmlDonnee() = default;

void TXmlDonnee::SetCryptage(TCryptageXml* ACryptage) {
  FCryptage = ACryptage;
  for (const auto& xi : FListeXi) xi->SetCryptage(ACryptage, true);
}

TXmlUtilitaireXi* TXmlDonnee::ConvertisseurDeTable(const TXiClientServeur_* ATable) const {
  const auto it = FParTable.find(ATable);
  return it == FParTable.end() ? nullptr : it->second;
}

TXmlUtilitaireXi* TXmlDonnee::Convertisseur(TypeHttpRessourceInternet AGenre) const {
  const auto it = FDictionnaireRessources.find(AGenre);
  return it == FDictionnaireRessources.end() ? nullptr : it->second;
}

bool TXmlDonnee::Resoudre(TypeHttpRessourceInternet AGenre, uint32_t ANumero) const {
  if (ANumero == 0) return false;
  if (!EstGenreRessource(AGenre)) return true;
  return FBaseXiZk->XiRessource->GetGenre(ANumero) ==
         THttpRessourceInternet::GenreRessourceInternetToGenreRessource(AGenre);
}

bool TXmlDonnee::GetNumeroEtGenreJSON(const TJSON* AJSON, uint32_t& ANumero, TypeHttpRessourceInternet& AGenre) {
  ANumero = 0;
  AGenre = RessourceInternetAucune;
  TypeHttpRessourceInternet genre{};
  if (!TJSONUtilitaire::GetEnumeration(AJSON, "G", RessourceInternetGroupe, genre)) return false;
  TXmlUtilitaireXi* xi = Convertisseur(genre);
  uint32_t numero = 0;
  if (!xi || !xi->GetNumeroJSON(AJSON, numero) || !Resoudre(genre, numero)) return false;
  ANumero = numero;
  AGenre = genre;
  return true;
}

bool TXmlDonnee::GetNumeroEtGenre(std::string_view ANom, TNoeudXml ANoeud, uint32_t& ANumero,
                                  TypeHttpRessourceInternet& AGenre) {
  ANumero = 0;
  AGenre = RessourceInternetAucune;
  uint32_t g = 0;
  if (!TXmlUtilitaire::GetCardinalAttribut(g, ANoeud, ANom, "G") || g > RessourceInternetGroupe) return false;
  const auto genre = static_cast<TypeHttpRessourceInternet>(g);
  TXmlUtilitaireXi* xi = Convertisseur(genre);
  uint32_t numero = 0;
  if (!xi || !xi->GetNumeroNoeud(ANoeud, ANom, numero) || !Resoudre(genre, numero)) return false;
  ANumero = numero;
  AGenre = genre;
  return true;
}

TJSONPtr TXmlDonnee::ArticleToJSON(uint32_t ANumero, TypeHttpRessourceInternet AGenre, bool AvecLibelle,
                                   int32_t APosition) {
  TXmlUtilitaireXi* xi = Convertisseur(AGenre);
  return xi ? xi->ArticleToJSON(ANumero, {}, AvecLibelle, APosition, AGenre) : nullptr;
}

bool TXmlDonnee::AjouterArticleJSON(TJSON* AJSON, std::string_view ANom, uint32_t ANumero,
                                    TypeHttpRessourceInternet AGenre, bool AvecLibelle) {
  TJSONPtr reference = ArticleToJSON(ANumero, AGenre, AvecLibelle);
  if (!reference) return false;
  return TJSONUtilitaire::AjouterObjet(AJSON, ANom, std::move(reference)) != nullptr;
}

}  // namespace korvo
