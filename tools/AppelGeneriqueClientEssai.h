// clientessai's calls of any served interface, written "<Interface>.<Méthode>(<argument>, ...)" and read by the
// method's description: one argument per input parameter (in and var, in their order; out parameters take none), each
// read by its parameter's type:
//   integers            -3  12                   floats, dates as days   46000.5
//   Booleans            0  1                     texts                   "a \"b\" \\ c" (escapes \" and \\)
//   enumerations        by name: OOT_AnnulerSiErreur
//   logins, passwords   their clear text, quoted: "dupont" (enciphered before they are sent)
//   week sets           {1,5-8}  {}              other sets              {name or ordinal, a-b ranges}
//   arrays              [a,b,...]                records                 (field,field,...) in declaration order
//   interfaces, objects nil only
//   article numbers     the copy's number, or #<identifier>: the number of that article in the copy (in the table
//                       of the genre argument given before, for a number by genre); so too the reference fields
//                       (nested ones included) of a record that crosses as a whole article
// The outputs are printed the same way: the result bare, then " <nom>=<valeur>" per out and var parameter; an article
// as #<identifier> (its number when the copy does not hold it), an IResultat as TexteResultat prints it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvo {

class IResultat;
class TAppelServiceInvocable;
class TInfoMethodeServiceInvocable;

struct TAppelGenerique {
  std::string Interface, Methode;
  std::vector<std::string> Arguments;
};

// Whether the text is written as a generic call (a name, a dot, a name, then an opening parenthesis).
bool EstAppelGenerique(std::string_view texte);
// The call's parts; false with the reason when the text is not one well-formed call (brackets, quotes).
bool DecouperAppelGenerique(std::string_view texte, TAppelGenerique& appel, std::string& erreur);
// The method's index in its interface's description (3 and up), or -1.
class IInfoServiceInvocable;
int32_t IndiceMethode(IInfoServiceInvocable& service, std::string_view methode);
// Sets the inputs of the call (its containers) from the argument texts; raises an Exception naming the argument when
// the count or a text does not fit the description.
void LireArgumentsAppel(const TInfoMethodeServiceInvocable& methode, const std::vector<std::string>& arguments,
                        TAppelServiceInvocable& appel);
// " <valeur>" for the result, then " <nom>=<valeur>" for each out or var parameter of the call.
std::string TexteSortiesAppel(const TInfoMethodeServiceInvocable& methode, const TAppelServiceInvocable& appel);
// A result as the calls print it: " nil", or " classe=<classe> texte=\"<texte>\"" and, for a batch, its table, count,
// failed and cancelled articles (the copy's number and identifier) and each element's result.
std::string TexteResultat(IResultat* resultat);

}  // namespace korvo
