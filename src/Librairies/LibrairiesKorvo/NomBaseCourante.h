// The name of the current base (the base that lookups without a base name use), with a stack to save and
// restore it around archive work.
#pragma once

#include <string>

namespace korvo {

void AffecterNomBaseCourante(const std::string& nom);
std::string NomBaseCourante();
// Pushes the current name.
void EmpilerNomBaseCourante();
// Pops a name and makes it current; nothing when the stack is empty.
void DepilerNomBaseCourante();

}  // namespace korvo
