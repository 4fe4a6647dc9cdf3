unit Backends;

{ The clause of each platform, and none for the others. }

interface

function BackendName: string;
procedure Check(N: Integer);

implementation

{$IF DEFINED(X)}
uses
  SysUtils, StrUtils;
{$ELSEIF DEFINED(Y)}
uses Classes;
{$IFEND}

const
{$IF DEFINED(X)}
  Name = 'x';
{$ELSEIF DEFINED(Y)}
  Name = 'y';
{$ELSE}
  Name = 'plain';
{$IFEND}

var
  Current: string;

function BackendName: string;
begin
  Result := Current;
end;

{ A body for X in asm, which gets no block, and one in Pascal for the others. }
function Twice(N: Integer): Integer;
{$IFNDEF X}
begin
  if N > 1 then
    raise TObject.Create;
  Result := N * 2;
end;
{$ELSE}
asm
  lea eax, [edi + edi]
end;
{$ENDIF}

procedure Check(N: Integer);
begin
  if Twice(N) > 2 then
    raise TObject.Create;
end;

{ An initialization part of the old kind: its begin is no routine's. }
begin
  Current := Name;
end.
