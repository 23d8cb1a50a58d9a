#include "CommunProduits/ImportExport/ImportSimulation.h"

#include <cmath>
#include <cstdio>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "serialisation/Valeurs/Times.h"

namespace korvo {

using enum TypeSolutionErreurImportation;

// ---- Rows

void TInfosVisualisationLigne::SetInfosAt(int32_t APosition, TypeInfosVisualisationCellule ACellule) {
  if (Dedans(APosition)) FTableau[static_cast<size_t>(APosition)] = std::move(ACellule);
}

void TInfosVisualisationLigne::UpdateInfosAt(int32_t APosition, TypeSolutionErreurImportation ASolution,
                                             std::string AMessage) {
  if (!Dedans(APosition)) return;
  FTableau[static_cast<size_t>(APosition)].Solution = ASolution;
  FTableau[static_cast<size_t>(APosition)].StrMessage = std::move(AMessage);
}

TypeSolutionErreurImportation TInfosVisualisationLigne::GetSolutionAt(int32_t APosition) const {
  return Dedans(APosition) ? FTableau[static_cast<size_t>(APosition)].Solution : SEI_OK;
}

std::string TInfosVisualisationLigne::GetMessageAt(int32_t APosition) const {
  return Dedans(APosition) ? FTableau[static_cast<size_t>(APosition)].StrMessage : std::string();
}

std::string TInfosVisualisationLigne::GetValeurAt(int32_t APosition) const {
  return Dedans(APosition) ? FTableau[static_cast<size_t>(APosition)].Valeur : std::string();
}

// ---- View

TViewImportSimulation::TViewImportSimulation(TypeSourceImport ATypeSource) : FTypeSource(ATypeSource) {
  if (FTypeSource == TypeSourceImport::tsiTexteAvecSeparateur || FTypeSource == TypeSourceImport::tsiClipboard)
    FViewSource = std::make_unique<TViewSourceImportTxt>();
}

void TViewImportSimulation::SetFichier(TStream* AStream, std::string ANomFichier) {
  FStream = AStream;
  FNomFichier = std::move(ANomFichier);
}

std::string TViewImportSimulation::GetExtensionSource() const {
  return FTypeSource == TypeSourceImport::tsiTexteAvecSeparateur ? "txt" : "";
}

std::string TViewImportSimulation::GetFiltreSource() const {
  if (FTypeSource != TypeSourceImport::tsiTexteAvecSeparateur) return {};
  return LireChaine(ImportSimulation_RS_FiltreFichierTXT) + LireChaine(ImportSimulation_RS_FiltreFichierCSV) +
         LireChaine(ImportSimulation_RS_FiltreAutreTexte);
}

std::unique_ptr<TSourceImport> TViewImportSimulation::InitSourceImport(bool AEnSimulation) {
  TViewSourceImportTxt* vue = ViewSourceTxt();
  if (!vue) return nullptr;
  const int32_t ignorees = vue->AvecEntete() ? vue->NePasImporterXPremieresLignes() : 0;
  std::unique_ptr<TSourceImportTxt> source;
  if (FTypeSource == TypeSourceImport::tsiTexteAvecSeparateur) {
    if (!FStream) return nullptr;
    source = std::make_unique<TSourceImportTxt>(*FStream, vue->Separateur(), ignorees, FOptionsFormat.get());
  } else if (FTypeSource == TypeSourceImport::tsiClipboard) {
    source = std::make_unique<TSourceImportClipboard>(vue->Separateur(), ignorees, FOptionsFormat.get());
  } else {
    return nullptr;
  }
  source->SetNombreTuplesAImporter(AEnSimulation ? vue->NombreLignesASimuler() : -1);
  vue->SetSource(source.get());
  return source;
}

void TViewImportSimulation::LireOptions(const TProprietes& AProprietes) {
  if (TViewSourceImportTxt* vue = ViewSourceTxt()) {
    vue->SetAvecEntete(AProprietes.Get("AVECENTETE", true));
    vue->SetNePasImporterXPremieresLignes(AProprietes.Get("LIGNESENTETE", int32_t{1}));
    vue->SetSeparateur(static_cast<char16_t>(AProprietes.Get("SEPARATEUR", int32_t{9})));
  }
  if (FViewSource) {
    FViewSource->SetNombreLignesASimuler(AProprietes.Get("TOUTVOIR", false) ? -1 : 10);
    FViewSource->SetMasquerChampsIgnores(AProprietes.Get("MASQUERIGNORE", false));
  }
  if (FOptionsFormat) FOptionsFormat->LireOptions(AProprietes);
}

void TViewImportSimulation::EcrireOptions(TProprietes& AProprietes) const {
  if (TViewSourceImportTxt* vue = ViewSourceTxt()) {
    AProprietes.Affecter("AVECENTETE", TypeValeurProp(vue->AvecEntete()));
    AProprietes.Affecter("LIGNESENTETE", TypeValeurProp(vue->NePasImporterXPremieresLignes()));
    AProprietes.Affecter("SEPARATEUR", TypeValeurProp(static_cast<int32_t>(vue->Separateur())));
  }
  if (FViewSource) {
    AProprietes.Affecter("TOUTVOIR", TypeValeurProp(FViewSource->NombreLignesASimuler() == -1));
    AProprietes.Affecter("MASQUERIGNORE", TypeValeurProp(FViewSource->MasquerChampsIgnores()));
  }
  if (FOptionsFormat) FOptionsFormat->EcrireOptions(AProprietes);
}

TypeHandlerImportExport TViewImportSimulation::HandlerSimulation() {
  return [this](TypeCodeValidationImportExport c, TObjet* s, EExceptionImportExport* e, int32_t n,
                const std::vector<std::string>& l) { HandlerErreurImportSimulation(c, s, e, n, l); };
}

TypeHandlerImportExport TViewImportSimulation::HandlerCorrespondance() {
  return [this](TypeCodeValidationImportExport c, TObjet* s, EExceptionImportExport* e, int32_t n,
                const std::vector<std::string>& l) { HandlerErreurImportCorrespondance(c, s, e, n, l); };
}

void TViewImportSimulation::InitSimulation(TCorrespondanceImport* ACorrespondance) {
  FCorrespondance = ACorrespondance;
  FOrdreInfos.reset();
  FListInfosVisualisation.clear();
  FLignesDesTuples.clear();
  FNbChampsObligatoiresManquants = 0;
  FErreursCorrespondance = false;
  FMsgErreurCorrespondance.clear();
}

int32_t TViewImportSimulation::GetNbColonnes() const {
  return FListInfosVisualisation.empty() ? 0 : FListInfosVisualisation[0]->GetNbColonnes();
}

int32_t TViewImportSimulation::ColonneDe(const std::string& AChampSource) const {
  if (!FOrdreInfos) return -1;
  auto it = FOrdreInfos->find(AChampSource);
  return it == FOrdreInfos->end() ? -1 : it->second;
}

void TViewImportSimulation::GetInfosChamp(const std::string& AChampSource, int32_t ARow, std::string& AValeur,
                                          TypeSolutionErreurImportation& ASolution, std::string* APtrMessage) const {
  AValeur.clear();
  ASolution = SEI_OK;
  if (APtrMessage) APtrMessage->clear();
  if (!FOrdreInfos || ARow < 1 || ARow > GetNbLignes()) return;
  const TInfosVisualisationLigne& ligne = *FListInfosVisualisation[static_cast<size_t>(ARow - 1)];
  const int32_t colonne = ColonneDe(AChampSource);
  const int32_t cellule = colonne < 0 ? -1 : colonne + 1;
  AValeur = ligne.GetValeurAt(cellule);
  const int32_t source = ligne.GetSolutionAt(0) != SEI_OK ? 0 : cellule;
  ASolution = ligne.GetSolutionAt(source);
  if (APtrMessage) *APtrMessage = ligne.GetMessageAt(source);
}

void TViewImportSimulation::SetInfosChamp(const std::string& AChampSource, int32_t ARow,
                                          TypeSolutionErreurImportation ASolution, const std::string& AMessage) {
  if (ARow < 0 || ARow >= GetNbLignes()) return;
  int32_t cellule = 0;
  if (!AChampSource.empty()) {
    const int32_t colonne = ColonneDe(AChampSource);
    if (colonne < 0) return;
    cellule = colonne + 1;
  }
  FListInfosVisualisation[static_cast<size_t>(ARow)]->UpdateInfosAt(cellule, ASolution, AMessage);
}

int32_t TViewImportSimulation::AjouterLigne(int32_t ANbColonnes, int32_t ANumeroTuple) {
  FListInfosVisualisation.push_back(std::make_unique<TInfosVisualisationLigne>(ANbColonnes));
  const int32_t position = GetNbLignes() - 1;
  if (ANumeroTuple > 0) FLignesDesTuples[ANumeroTuple] = position;
  return position;
}

int32_t TViewImportSimulation::LigneDuTuple(int32_t ANumeroTuple) {
  auto it = FLignesDesTuples.find(ANumeroTuple);
  if (it != FLignesDesTuples.end()) return it->second;
  const int32_t nbColonnes = FCorrespondance ? FCorrespondance->NbChampsSources() : 0;
  return AjouterLigne(GetNbLignes() > 0 ? GetNbColonnes() : nbColonnes, ANumeroTuple);
}

std::string TViewImportSimulation::LibelleChamp(const TChampImportExport* AChamp) const {
  if (!AChamp) return {};
  std::string libelle = FViewTable ? FViewTable->GetLibelleChampParNom(AChamp->GetPath(), false) : std::string();
  return libelle.empty() ? AChamp->Nom() : libelle;
}

void TViewImportSimulation::HandlerErreurImportCorrespondance(TypeCodeValidationImportExport ACode, TObjet* ASender,
                                                              EExceptionImportExport* /*AExcept*/,
                                                              int32_t /*ANumeroTuple*/,
                                                              const std::vector<std::string>& /*AListeChamps*/) {
  if (ACode == CVIE_ValeurObligatoireManquante) {
    ++FNbChampsObligatoiresManquants;
    auto* champ = dynamic_cast<TChampImportExport*>(ASender);
    std::string libelle;
    if (champ && champ->EstComposite() && !champ->AUnFilsDirectObligatoire()) {
      for (TChampImportExport* sous : champ->GetListeSousChamps())
        libelle += (libelle.empty() ? "" : " ou ") + LibelleChamp(sous);
    } else {
      libelle = LibelleChamp(champ);
    }
    if (!FMsgErreurCorrespondance.empty()) FMsgErreurCorrespondance += ", ";
    FMsgErreurCorrespondance += "\"" + libelle + "\"";
  }
  FErreursCorrespondance = true;
}

void TViewImportSimulation::SignalerColonne(TObjet* ASender, int32_t ARow, TypeSolutionErreurImportation ASolution,
                                            const std::string& AMessage) {
  const std::string colonne =
      FCorrespondance ? FCorrespondance->ChampSourceOf(dynamic_cast<TChampImportExport*>(ASender)) : std::string();
  SetInfosChamp(colonne, ARow, ASolution, AMessage);
}

namespace {

std::string SansGuillemets(const std::string& AValeur) {
  if (AValeur.size() >= 2 && AValeur.front() == '"' && AValeur.back() == '"')
    return AValeur.substr(1, AValeur.size() - 2);
  return AValeur;
}

// Without the leading and trailing blanks and control characters.
std::string Rogne(const std::string& AValeur) {
  size_t debut = 0, fin = AValeur.size();
  while (debut < fin && static_cast<unsigned char>(AValeur[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(AValeur[fin - 1]) <= ' ') --fin;
  return AValeur.substr(debut, fin - debut);
}

std::string HeureCourante() {
  const double jour = MaintenantImportExport().Valeur();
  auto secondes = static_cast<int64_t>(std::llround((jour - std::floor(jour)) * 86400.0)) % 86400;
  const std::string& sep = ParametresRegionaux().SeparateurHeure;
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d", static_cast<int>(secondes / 3600));
  std::string r = texte;
  std::snprintf(texte, sizeof texte, "%02d", static_cast<int>(secondes / 60 % 60));
  r += sep + texte;
  std::snprintf(texte, sizeof texte, "%02d", static_cast<int>(secondes % 60));
  return r + sep + texte;
}

}  // namespace

void TViewImportSimulation::TraiterException(EExceptionImportExport& AExcept, TObjet* ASender, int32_t ARow) {
  auto* statut = dynamic_cast<EExceptionImportStatut*>(&AExcept);
  if (!statut) {
    SetInfosChamp({}, ARow, SEI_PasDeSolution, AExcept.Message());
    return;
  }
  const std::string& v = statut->Valeur();
  const TypeSolutionErreurImportation s = statut->Solution();
  auto colonne = [&](const TChaineRessource& AMessage, std::initializer_list<TArgFormat> AArgs) {
    SignalerColonne(ASender, ARow, s, Format(AMessage, AArgs));
  };
  if (auto* e = dynamic_cast<EExceptionImportExportChaineTropLongue*>(statut))
    colonne(ImportSimulation_RS_ValeurTropLongue, {v, LongueurUtf16(v), e->LongueurMax()});
  else if (auto* c = dynamic_cast<EExceptionImportExportChaineTropCourte*>(statut))
    colonne(ImportSimulation_RS_ValeurTropCourte, {v, LongueurUtf16(v), c->LongueurMin()});
  else if (auto* b = dynamic_cast<EExceptionImportExportHorsBornes*>(statut))
    colonne(ImportSimulation_RS_HorsBorne, {v, "\r\n", b->ValMin(), b->ValMax()});
  else if (dynamic_cast<EExceptionImportExportChaineObligatoireVide*>(statut))
    SetInfosChamp(
        {}, ARow, s,
        Format(ImportSimulation_RS_ChampObligatoireVide, {LibelleChamp(dynamic_cast<TChampImportExport*>(ASender))}));
  else if (dynamic_cast<EExceptionImportExportChaineVide*>(statut))
    colonne(ImportSimulation_RS_StringVide, {});
  else if (dynamic_cast<EExceptionImportExportEnumere*>(statut))
    colonne(ImportSimulation_RS_ChampEnumErreur, {"\r\n", v});
  else if (dynamic_cast<EExceptionImportExportDureeIncorrecte*>(statut))
    colonne(ImportSimulation_RS_ChampDureeErreur,
            {v, "\r\n", TCustomTime::SeparateurHeure(), TCustomTime::SeparateurDecimal()});
  else if (auto* p = dynamic_cast<EExceptionImportExportDureeMultiplePasHoraire*>(statut))
    colonne(ImportSimulation_RS_DureeMultiplesPasHoraire, {p->PasHoraire()});
  else if (dynamic_cast<EExceptionImportExportFormatDate*>(statut))
    colonne(ImportSimulation_RS_FormatDateIncorrect, {"\r\n", DateEnTexte(DatePart(MaintenantImportExport()))});
  else if (dynamic_cast<EExceptionImportExportFormatTime*>(statut))
    colonne(ImportSimulation_RS_FormatTimeIncorrect, {"\r\n", HeureCourante()});
  else if (dynamic_cast<EExceptionImportExportFormatEntier*>(statut))
    colonne(ImportSimulation_RS_FormatEntierIncorrect, {v});
  else if (dynamic_cast<EExceptionImportExportFormatDouble*>(statut))
    colonne(ImportSimulation_RS_FormatDoubleIncorrect, {v});
  else if (dynamic_cast<EExceptionImportExportTrim*>(statut))
    colonne(ImportSimulation_RS_StringTrim, {"\r\n", SansGuillemets(v), Rogne(SansGuillemets(v))});
  else if (s == SEI_PasDeSolution || s == SEI_ImportImpossible)
    SetInfosChamp({}, ARow, s, statut->Message());
  else
    SignalerColonne(ASender, ARow, s, statut->Message());
}

void TViewImportSimulation::HandlerErreurImportSimulation(TypeCodeValidationImportExport ACode, TObjet* ASender,
                                                          EExceptionImportExport* AExcept, int32_t ANumeroTuple,
                                                          const std::vector<std::string>& AListeChamps) {
  const bool duTuple =
      ACode == CVIE_ErreurLectureTuple || ACode == CVIE_ValeursObligatoiresTuple || ACode == CVIE_TupleRefuse;
  const int32_t ligne = duTuple ? LigneDuTuple(ANumeroTuple) : ANumeroTuple;
  auto* champ = dynamic_cast<TChampImportExport*>(ASender);
  try {
    switch (ACode) {
      case CVIE_ValeurObligatoireManquante:
        SetInfosChamp({}, ligne, SEI_PasDeSolution,
                      Format(ImportSimulation_RS_ChampObligatoireVide, {LibelleChamp(champ)}));
        break;
      case CVIE_FrereObligatoireManquant: {
        std::string libelles;
        for (const std::string& path : AListeChamps) {
          std::string libelle = FViewTable ? FViewTable->GetLibelleChampParNom(path, false) : std::string();
          libelles += (libelles.empty() ? "" : ", ") + (libelle.empty() ? path : libelle);
        }
        SignalerColonne(ASender, ligne, SEI_AIgnorer,
                        Format(ImportSimulation_RS_ImportErreurChampComposite, {libelles}));
        break;
      }
      case CVIE_ObligatoireDeGroupeVide:
        SignalerColonne(ASender, ligne, SEI_AIgnorer,
                        Format(ImportSimulation_RS_ChampObligatoireVide, {LibelleChamp(champ)}));
        break;
      case 4:
        if (AExcept)
          TraiterException(*AExcept, ASender, ligne);
        else
          SetInfosChamp({}, ligne, SEI_PasDeSolution, LireChaine(ImportSimulation_RS_ImportErreurInconnue));
        break;
      case CVIE_CorrespondanceIncomplete:
        SetInfosChamp({}, ligne, SEI_PasDeSolution, LireChaine(ImportSimulation_RS_ImportErreurCorrespondance));
        break;
      case CVIE_ErreurLectureTuple:
      case CVIE_TupleRefuse:
        SetInfosChamp({}, ligne, SEI_PasDeSolution, {});
        break;
      case CVIE_ValeursObligatoiresTuple:
        SetInfosChamp({}, ligne, SEI_PasDeSolution,
                      Format(ImportSimulation_RS_ChampObligatoireVide, {LibelleChamp(champ)}));
        break;
      default:
        SetInfosChamp({}, ligne, SEI_PasDeSolution, LireChaine(ImportSimulation_RS_ImportErreurInconnue));
    }
  } catch (EExceptionImportExport& e) {
    TraiterException(e, ASender, ligne);
  } catch (const std::exception& e) {
    SetInfosChamp({}, ligne, SEI_PasDeSolution,
                  LireChaine(ImportSimulation_RS_ImportErreurInconnue) + "\r\n" + e.what());
  }
}

// ---- Simulated import

namespace {
// The raw text of a source column.
class TChampTexteSimule : public TChampImportString {
 public:
  using TChampImportString::TChampImportString;
  void SetFrom(const std::string& AVal, TypeFormatImportExport, bool) override { SetVal(AVal); }
};
}  // namespace

TImportSimulation::TImportSimulation(TImport& AImportASimuler, TCorrespondanceImport& ACorrespondance,
                                     TViewImportSimulation& AView)
    : FImportASimuler(AImportASimuler),
      FCorrespondance(ACorrespondance),
      FCorrespondanceSimu(std::make_unique<TCorrespondanceImport>()),
      FViewSimulation(AView) {
  Construire();
}

void TImportSimulation::DeclarerChamps() {
  FCorrespondanceSimu->Vider();
  FColonnes.clear();
  for (int32_t i = 0; i < FCorrespondance.NbChampsSources(); ++i) {
    const std::string colonne = FCorrespondance.GetChampSource(i);
    auto champ = std::make_unique<TChampTexteSimule>(colonne, false);
    FCorrespondanceSimu->Associer(colonne, champ.get());
    AjouterChamp(std::move(champ));
    FColonnes.push_back(colonne);
  }
}

void TImportSimulation::InitialiserImport(TCorrespondanceImport& /*ACorrespondance*/) {
  FImportASimuler.InitialiserImport(FCorrespondance);
}

bool TImportSimulation::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& /*ACorresp*/,
                                     const TypeHandlerImportExport& AHandlerErreur) {
  const bool premiere = !FViewSimulation.AOrdreInfos();
  if (premiere) FViewSimulation.CreerOrdreInfos();
  FImportASimuler.InitialiserChamps();
  const int32_t nbColonnes = static_cast<int32_t>(FColonnes.size());
  const int32_t r = FViewSimulation.AjouterLigne(nbColonnes, ANumeroLigne);
  TInfosVisualisationLigne& ligne = FViewSimulation.Ligne(r);
  const TypeFormatImportExport format = FOptions ? FOptions->TypeFormat : TypeFormatImportExport::ieFormatString;
  for (int32_t i = 0; i < nbColonnes; ++i) {
    const std::string& colonne = FColonnes[static_cast<size_t>(i)];
    const std::string valeur = static_cast<TChampImport*>(GetChamp(i))->StrValeur();
    ligne.SetInfosAt(i + 1, {valeur, SEI_OK, {}});
    if (premiere) FViewSimulation.AjouterOrdreInfos(colonne, i);
    TChampImport* reel = FCorrespondance.GetAssocie(colonne);
    if (!reel) continue;
    try {
      reel->SetFrom(valeur, format, FCorrespondance.AutoCorrection());
    } catch (EExceptionImportStatut& e) {
      if (AHandlerErreur) AHandlerErreur(4, reel, &e, r, {});
    } catch (const std::exception& e) {
      ligne.UpdateInfosAt(0, SEI_PasDeSolution, e.what());
    }
  }
  for (int32_t i = 0; i < nbColonnes; ++i)
    if (TChampImport* reel = FCorrespondance.GetAssocie(FColonnes[static_cast<size_t>(i)]))
      reel->VerificationDependances(AHandlerErreur, r);
  try {
    FImportASimuler.ValiderTuple(r, FCorrespondance, AHandlerErreur);
  } catch (EExceptionImportStatut& e) {
    if (AHandlerErreur) AHandlerErreur(4, nullptr, &e, r, {});
  } catch (const std::exception& e) {
    ligne.UpdateInfosAt(0, SEI_PasDeSolution, e.what());
  }
  return true;
}

void TImportSimulation::ValiderEtTransfererImport(const TypeHandlerImportExport& /*AHandlerErreur*/,
                                                  TCorrespondanceImport& /*ACorresp*/) {
  const int32_t manquants = FViewSimulation.NombresChampsObligatoiresManquants();
  if (!FViewSimulation.ErreursCorrespondance() && manquants == 0) return;
  const std::string message = Format(manquants == 1 ? ImportSimulation_RS_ImportErreurUnChampObligatoire
                                                    : ImportSimulation_RS_ImportErreurPlusieursChampsObligatoires,
                                     {FViewSimulation.MsgErreurCorrespondance()});
  for (int32_t r = 0; r < FViewSimulation.GetNbLignes(); ++r)
    FViewSimulation.Ligne(r).UpdateInfosAt(0, SEI_ImportImpossible, message);
}

int32_t TImportSimulation::LancerImportSimulation(TSourceImport& ASource, TViewImportSource* AViewSource,
                                                  const TypeHandlerImportExport& AHandlerErreur) {
  FOptions = &ASource.GetOptionsFormat();
  FViewSource = AViewSource;
  return LancerImport(ASource, *FCorrespondanceSimu, AHandlerErreur);
}

int32_t SimulerImport(TImport& AImport, TCorrespondanceImport& ACorrespondance, TSourceImport& ASource,
                      TViewImportSimulation& AView) {
  struct TMarque {
    TImport& Import;
    ~TMarque() { Import.SetEnSimulation(false); }
  } marque{AImport};
  AImport.SetEnSimulation(true);
  TImportSimulation simulation(AImport, ACorrespondance, AView);
  AView.InitSimulation(&ACorrespondance);
  AImport.ValiderCorrespondance(ACorrespondance, AView.HandlerCorrespondance());
  return simulation.LancerImportSimulation(ASource, AView.ViewSource(), AView.HandlerSimulation());
}

// ---- Export preview

void TCibleExportSimul::InitialiserCible(TCorrespondanceExport& ACorresp) {
  ACorresp.InitialiserArbre(GetOptionsFormat());
  FTableLignes.assign(1, {});
  FNomColonne.clear();
  ACorresp.InitialiserParcoursArbre();
  TChampExport* champ = nullptr;
  std::string nom;
  while (ACorresp.GetNextNomColonne(champ, nom)) {
    FTableLignes[0].push_back(champ ? champ->GetPath() : std::string());
    FNomColonne.push_back(nom);
  }
  ACorresp.FinaliserParcoursArbre();
  FNombreChamps = static_cast<int32_t>(FNomColonne.size());
}

void TCibleExportSimul::ExporterTuple(TCorrespondanceExport& ACorresp) {
  std::vector<std::string> ligne;
  ACorresp.InitialiserParcoursArbre();
  const TypeFormatImportExport format = GetOptionsFormat().TypeFormat;
  TChampExport* champ = nullptr;
  std::string valeur;
  while (ACorresp.GetNextDonneeExport(format, champ, valeur)) {
    ligne.push_back(std::move(valeur));
    valeur.clear();
  }
  ACorresp.FinaliserParcoursArbre();
  FTableLignes.push_back(std::move(ligne));
}

std::string TCibleExportSimul::GetValue(int32_t ALigne, int32_t AColonne) const {
  if (ALigne < 0 || ALigne >= GetNombreLigne()) return {};
  const std::vector<std::string>& ligne = FTableLignes[static_cast<size_t>(ALigne)];
  if (AColonne < 0 || AColonne >= static_cast<int32_t>(ligne.size())) return {};
  return ligne[static_cast<size_t>(AColonne)];
}

std::string TCibleExportSimul::GetNomColonne(int32_t AColonne) const {
  if (AColonne < 0 || AColonne >= static_cast<int32_t>(FNomColonne.size())) return {};
  return FNomColonne[static_cast<size_t>(AColonne)];
}

}  // namespace korvo
