#include "serialisation/Parametres.h"

#include <algorithm>
#include <cmath>

#include "Librairies/LibrairiesKorvo/Comparaisons.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/CustomFormateur.h"

namespace korvo {

// ---- Meta-information links ----

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
  if (!FTypeDonnee) return;
  if (TRef<IAvecClasseParametre> retour = Supports<IAvecClasseParametre>(FTypeDonnee);
      retour && retour->GetMetaInfoClasseParametre() == FClasseParametre)
    retour->SetMetaInfoClasseParametre(nullptr);
}

void TCustomParametre::LierTypeDonnee(IMetaInfoClasse* classeParametre, TRef<IMetaInfo> typeDonnee) {
  AttacherInstanciateur<IAvecMetaInfoTypeDonnee>(classeParametre,
                                                 Creer<TAvecMetaInfoTypeDonnee>(classeParametre, typeDonnee).release());
  if (typeDonnee && !Supports<IAvecClasseParametre>(typeDonnee))
    AttacherInstanciateur<IAvecClasseParametre>(typeDonnee.get(),
                                                Creer<TAvecClasseParametre>(classeParametre).release());
}

// ---- TCustomParametre ----

void TCustomParametre::Affecter(ICustomParametre* source) {
  if (!source) return;
  FNom = source->GetNom();
  FLibererValeur = source->GetLibererValeur();
}

void TCustomParametre::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur->EcrireString(FNom);
  formateur->EcrireBoolean(FLibererValeur);
  SerialiserValeur(formateur, format);
}

void TCustomParametre::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  FNom.clear();
  formateur->LireString(FNom);
  formateur->LireBoolean(FLibererValeur);
  DeserialiserValeur(formateur, format);
}

void TCustomParametre::SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  formateur->EntrerSectionEcriture("Nom");
  formateur->EcrireString(FNom);
  formateur->SortirSectionEcriture();
  formateur->EntrerSectionEcriture("LibererValeur");
  formateur->EcrireBoolean(FLibererValeur);
  formateur->SortirSectionEcriture();
  formateur->EntrerSectionEcriture("Valeur");
  SerialiserValeur(formateur, format);
  formateur->SortirSectionEcriture();
}

// ---- Value methods ----

int32_t ComparerFlottants(double a, double b) {
  const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

bool TMethodesDateTime::EstValeurNulle(TDateTime v) { return std::isnan(v.Valeur()); }
bool TMethodesReal::EstValeurNulle(double v) { return std::isnan(v); }

int32_t LireNombreElements(IFormatter* f) {
  int32_t nombre = 0;
  if (f->LireInteger(nombre) == -1 || nombre <= 0) return 0;
  if (nombre > f->GetFlux()->Restant()) TCustomFormateur::ErreurLecture();
  return nombre;
}

int32_t TMethodesString::Comparer(const std::string& a, const std::string& b, int32_t mode) {
  int32_t resultat = 0;
  ComparerChainesSansCasse(a, b, resultat);
  return SensComparaison(resultat, mode);
}

// ---- Creation functions ----

#define KORVO_CREATION_PARAMETRE(X, TypeValeur)                                      \
  TRef<IParametre##X> CreerParametre##X(TypeValeur valeur, const std::string& nom) { \
    TRef<IParametre##X> parametre(CreerRef<TParametre##X>());                        \
    parametre->SetValeur(valeur);                                                    \
    parametre->SetNom(nom);                                                          \
    return parametre;                                                                \
  }
KORVO_CREATION_PARAMETRE(Booleen, bool)
KORVO_CREATION_PARAMETRE(Cardinal, uint32_t)
KORVO_CREATION_PARAMETRE(DateTime, TDateTime)
KORVO_CREATION_PARAMETRE(Int64, int64_t)
KORVO_CREATION_PARAMETRE(Integer, int32_t)
KORVO_CREATION_PARAMETRE(IntegerArray, const std::vector<int32_t>&)
KORVO_CREATION_PARAMETRE(String, const std::string&)
#undef KORVO_CREATION_PARAMETRE

void InitialiserParametres() {
  UneSeuleFois([] {
    InitialiserObjetSerialisable();
    RegistrerInterface<IAvecMetaInfoTypeDonnee>();
    RegistrerInterface<IAvecClasseParametre>();
    RegistrerInterface<ICustomParametre>();
    RegistrerInterface<IParametreBooleen>();
    RegistrerInterface<IParametreByteArray>();
    RegistrerInterface<IParametreCardinal>();
    RegistrerInterface<IParametreDateTime>();
    RegistrerInterface<IParametreInt64>();
    RegistrerInterface<IParametreInteger>();
    RegistrerInterface<IParametreIntegerArray>();
    RegistrerInterface<IParametreReal>();
    RegistrerInterface<IParametreString>();
    DeclarerMetaInfoClasse<TParametreBooleen>();
    DeclarerMetaInfoClasse<TParametreByteArray>();
    DeclarerMetaInfoClasse<TParametreCardinal>();
    DeclarerMetaInfoClasse<TParametreDateTime>();
    DeclarerMetaInfoClasse<TParametreInt64>();
    DeclarerMetaInfoClasse<TParametreInteger>();
    DeclarerMetaInfoClasse<TParametreIntegerArray>();
    DeclarerMetaInfoClasse<TParametreReal>();
    DeclarerMetaInfoClasse<TParametreString>();
  });
}

}  // namespace korvo
